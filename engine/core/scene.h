#pragma once
// Scenes are built by registered builder functions. Loads and unloads asked during a
// frame happen at the start of the next frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"

namespace engine {

class Scene {
 public:
  Scene(std::string name, int buildIndex, bool live = true);
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return build_index_; }
  bool isLoaded() const { return live_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(roots_.size()); }
  // Scaled time at which the scene was built.
  float loadTime() const { return load_time_; }

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Runtime;
  friend void VisitActiveObjects(const std::function<bool(const GameObject&)>& visit);
  std::string name_;
  int build_index_;
  bool live_;
  float load_time_ = 0;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  // Process-wide table of scenes that can be loaded; registering again replaces.
  static void RegisterScene(int buildIndex, const std::string& name, SceneBuilder builder);
  static bool IsRegistered(int buildIndex);
  static bool IsRegistered(const std::string& name);

  // Built at the start of the next frame; `done` gets the new scene. An unknown
  // scene is logged as an error and nothing is loaded.
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single,
                        std::function<void(Scene*)> done = {});
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single,
                        std::function<void(Scene*)> done = {});
  // Destroys the scene's objects at the start of the next frame.
  static void UnloadScene(int buildIndex, std::function<void()> done = {});
  static void UnloadScene(const std::string& name, std::function<void()> done = {});
  static void ReloadActiveScene();

  static Scene* GetActiveScene();
  static void SetActiveScene(Scene* scene);
  static Scene* GetSceneByBuildIndex(int buildIndex);
  static Scene* GetSceneByName(const std::string& name);
  static int sceneCount();
  static Scene* GetSceneAt(int index);

  // Moves a root object into the scene that survives every load and unload.
  static void DontDestroyOnLoad(GameObject* object);

  // Raised after a scene is built, before its completion callback.
  static Event<Scene*, LoadSceneMode>& sceneLoaded();
  static Event<Scene*>& sceneUnloaded();


 private:
  friend class Runtime;
  // The registered scene with this index (or, for index -1, this name).
  static bool LookUp(int buildIndex, const std::string& name, int& indexOut, std::string& nameOut,
                     SceneBuilder& builder);
};

}  // namespace engine
