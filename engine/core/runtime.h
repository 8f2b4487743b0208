#pragma once
// The runtime owns the scenes and runs one frame at a time, in this order:
//   scene loads and unloads asked last frame; back-end events; input edges; Input hooks;
//   fixed steps (FixedUpdate, Physics hooks, routines waiting for a fixed step) as many
//   as the scaled time asks; Start of new components; PreUpdate hooks; Update;
//   routines waiting for a frame, seconds or a condition; Tween hooks; Animation hooks;
//   LateUpdate; PreRender hooks; render; routines waiting for the end of the frame;
//   destruction of objects marked during the frame.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/backend.h"
#include "engine/core/event.h"
#include "engine/core/scene.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Scheduler;
class InputState;
class PrefsStore;

enum class Phase { Input, Physics, PreUpdate, Tween, Animation, PreRender, Count };

// Per-runtime state of an engine module (tweens, physics world, UI event system...).
class Service {
 public:
  virtual ~Service() = default;
};

struct RuntimeOptions {
  std::filesystem::path dataDir;   // persistent data folder (prefs, saves)
  std::filesystem::path cacheDir;  // temporary cache folder
  std::filesystem::path assetsDir = BIMBLY_ASSETS_DIR;
  std::filesystem::path settingsFile;  // empty: assetsDir/settings.json
  std::unique_ptr<Backend> backend;    // empty: headless
  int screenWidth = 720;
  int screenHeight = 1280;
  // Whether the font engine keeps the pixels of the glyphs it lays out. A run that never
  // draws or reads them (the game's headless mode) leaves its atlas pages untouched.
  bool glyphPixels = true;
};

struct FrameClock {
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  double realtimeSinceStartup = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  long frameCount = 0;
  bool inFixedStep = false;
  double accumulator = 0;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime* Current();

  // Runs one frame that lasted `realSeconds` of wall time.
  void Frame(double realSeconds);
  // Runs one frame timed by the back-end.
  void Frame();

  // Quit callbacks, then the preference store is saved. Once only.
  void Quit();
  bool quitRequested() const { return quit_requested_; }
  void RequestQuit() { quit_requested_ = true; }
  void SetApplicationFocus(bool focused);
  void SetApplicationPause(bool paused);
  bool isFocused() const { return focused_; }

  FrameClock& clock() { return clock_; }
  Scheduler& scheduler() { return *scheduler_; }
  InputState& input() { return *input_; }
  Backend& backend() { return *options_.backend; }
  const RuntimeOptions& options() const { return options_; }
  // The preference store: dataDir/prefs.sqlite, or memory only without a data folder.
  PrefsStore& prefs() { return *prefs_; }

  // A hook runs once per frame in its phase (Physics: once per fixed step), in the
  // order added, for as long as its subscription lives.
  Subscription AddHook(Phase phase, std::function<void()> hook) {
    return hooks_[static_cast<int>(phase)].Add(std::move(hook));
  }

  // The runtime's single instance of a module's state, made on first use.
  template <class T>
  T& GetService() {
    if (T* found = FindService<T>()) return *found;
    std::unique_ptr<T> made;
    if constexpr (std::is_constructible_v<T, Runtime&>)
      made = std::make_unique<T>(*this);
    else
      made = std::make_unique<T>();
    T& ref = *made;
    const std::size_t slot = ServiceSlot<T>();
    if (slot >= service_by_slot_.size()) service_by_slot_.resize(slot + 1, nullptr);
    service_by_slot_[slot] = &ref;
    services_.emplace_back(slot, std::move(made));
    return ref;
  }
  // Storage of RuntimeValue: one slot per declared value, empty until first used.
  static int NextValueSlot();
  std::shared_ptr<void>& ValueSlot(int slot) {
    if (slot >= static_cast<int>(values_.size())) values_.resize(static_cast<std::size_t>(slot) + 1);
    return values_[static_cast<std::size_t>(slot)];
  }

  template <class T>
  T* FindService() {
    const std::size_t slot = ServiceSlot<T>();
    return slot < service_by_slot_.size() ? static_cast<T*>(service_by_slot_[slot]) : nullptr;
  }

  // The scene that objects created without a parent go to: the scene being built, or
  // the scene of the component whose callback or routine is running, else the active one.
  Scene* creationScene();

  // Sets the creation scene to an object's scene for the duration of a callback.
  class CallbackScope {
   public:
    CallbackScope(Runtime& rt, const GameObject* object);
    ~CallbackScope();

   private:
    Runtime& rt_;
    Scene* saved_;
  };
  class SceneScope {
   public:
    SceneScope(Runtime& rt, Scene* scene) : rt_(rt), saved_(rt.creation_scene_) { rt.creation_scene_ = scene; }
    ~SceneScope() { rt_.creation_scene_ = saved_; }

   private:
    Runtime& rt_;
    Scene* saved_;
  };

  // Engine internals used by objects and scenes.
  // Called by the empty default Update, LateUpdate and FixedUpdate.
  static void NoteDefaultCallback();
  void RegisterLive(Behaviour* b);
  void UnregisterLive(Behaviour* b);
  void QueueStart(Behaviour* b);
  void QueueDestroy(GameObject* object, float delaySeconds = 0);
  void QueueDestroy(Component* component);

  struct SceneOp;
  void QueueSceneOp(SceneOp op);
  std::vector<std::unique_ptr<Scene>>& scenes() { return scenes_; }
  Scene* activeScene() const { return active_scene_; }
  void SetActiveScene(Scene* s) { active_scene_ = s; }
  Scene& persistentScene() { return *persistent_scene_; }
  Event<Scene*, LoadSceneMode>& sceneLoaded() { return scene_loaded_; }
  Event<Scene*>& sceneUnloaded() { return scene_unloaded_; }

  // Raised at the end of Quit, after the quit callbacks.
  Event<>& quitting() { return quitting_; }

 private:
  void ProcessSceneOps();
  void BuildScene(int buildIndex, const std::string& name, LoadSceneMode mode, const std::function<void(Scene*)>& done);
  void DestroyScene(Scene* scene);
  void RunHooks(Phase phase) { hooks_[static_cast<int>(phase)].Raise(); }
  void RunStarts();
  void RunFixedSteps();
  void ProcessDestroys();
  void CompactLive();
  template <class F>
  void ForEachLive(F&& call, std::uint8_t phase);

  RuntimeOptions options_;
  FrameClock clock_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<InputState> input_;
  std::unique_ptr<PrefsStore> prefs_;
  // A service kind's slot, the same in every runtime: looked up by index, not by type name.
  static std::size_t NextServiceSlot();
  template <class T>
  static std::size_t ServiceSlot() {
    static const std::size_t slot = NextServiceSlot();
    return slot;
  }
  // In the order made (ended in reverse), and by slot.
  std::vector<std::pair<std::size_t, std::unique_ptr<Service>>> services_;
  std::vector<Service*> service_by_slot_;
  std::vector<std::shared_ptr<void>> values_;

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_scene_;
  Scene* active_scene_ = nullptr;
  Scene* creation_scene_ = nullptr;
  // The behaviour whose Update or LateUpdate runs: its scene is where objects it makes go,
  // looked up only when it makes one (most never do). Kept as a scene once it leaves the list.
  Behaviour* updating_ = nullptr;
  Scene* updating_scene_ = nullptr;
  std::vector<SceneOp> scene_ops_;

  std::vector<Behaviour*> live_;
  // Per entry of live_: the phases (bits of ForEachLive's `phase`) whose callback is the
  // empty default, found by calling it once.
  std::vector<std::uint8_t> live_defaults_;
  // Per phase: the slots of live_ it calls; rebuilt when an entry comes or goes (stale
  // bits by phase).
  std::vector<std::uint32_t> phase_slots_[3];
  std::uint8_t phase_slots_stale_ = 0;
  bool default_called_ = false;
  bool live_dirty_ = false;
  std::vector<WeakRef<Behaviour>> start_queue_;
  struct PendingDestroy {
    WeakRef<GameObject> object;
    WeakRef<Component> component;
    double at;
  };
  std::vector<PendingDestroy> destroy_queue_;

  Event<> hooks_[static_cast<int>(Phase::Count)];

  Event<Scene*, LoadSceneMode> scene_loaded_;
  Event<Scene*> scene_unloaded_;
  Event<> quitting_;
  bool quit_requested_ = false;
  bool quit_done_ = false;
  bool focused_ = true;
  Runtime* previous_ = nullptr;
};

struct Runtime::SceneOp {
  enum Kind { Load, Unload } kind;
  int buildIndex = -1;
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Single;
  std::function<void(Scene*)> loaded;
  std::function<void()> unloaded;
};

}  // namespace engine
