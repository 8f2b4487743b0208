/*
 * Keeps one builder table for the whole process and turns load and unload calls into operations
 * queued on the current runtime, which owns the scenes. Queries read that runtime's scene list,
 * where the persistent scene does not appear. RT() dereferences the current runtime unchecked, so
 * queueing and querying need one, while registration works without.
 */
#include "engine/core/scene.h"

#include <map>

#include "engine/core/runtime.h"
#include "engine/log/log.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, bool live) : name_(std::move(name)), build_index_(buildIndex), live_(live) {}
Scene::~Scene() = default;

// The pointers are a snapshot; the scene keeps ownership, so they dangle once a root is destroyed.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

namespace {
struct Entry {
  std::string name;
  SceneBuilder builder;
};
// Built on first call, so static initialisers in other files can register safely. Ordered by
// index, so of two scenes sharing a name the lower index is found.
std::map<int, Entry>& Registry() {
  static std::map<int, Entry> registry;
  return registry;
}
Runtime& RT() { return *Runtime::Current(); }
}  // namespace

void SceneManager::RegisterScene(int buildIndex, const std::string& name, SceneBuilder builder) {
  Registry()[buildIndex] = {name, std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) { return Registry().count(buildIndex) > 0; }

bool SceneManager::IsRegistered(const std::string& name) {
  for (auto& [i, e] : Registry())
    if (e.name == name) return true;
  return false;
}

bool SceneManager::LookUp(int buildIndex, const std::string& name, int& indexOut, std::string& nameOut,
                          SceneBuilder& builder) {
  for (auto& [i, e] : Registry()) {
    // A negative index means search by name: (3, "") matches only index 3, while (-1, "Menu")
    // compares names alone.
    if ((buildIndex >= 0 && i == buildIndex) || (buildIndex < 0 && e.name == name)) {
      indexOut = i;
      nameOut = e.name;
      builder = e.builder;
      return true;
    }
  }
  return false;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode, std::function<void(Scene*)> done) {
  RT().QueueSceneOp({Runtime::SceneOp::Load, buildIndex, "", mode, std::move(done), {}});
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode, std::function<void(Scene*)> done) {
  RT().QueueSceneOp({Runtime::SceneOp::Load, -1, name, mode, std::move(done), {}});
}

void SceneManager::UnloadScene(int buildIndex, std::function<void()> done) {
  RT().QueueSceneOp({Runtime::SceneOp::Unload, buildIndex, "", LoadSceneMode::Additive, {}, std::move(done)});
}

void SceneManager::UnloadScene(const std::string& name, std::function<void()> done) {
  RT().QueueSceneOp({Runtime::SceneOp::Unload, -1, name, LoadSceneMode::Additive, {}, std::move(done)});
}

void SceneManager::ReloadActiveScene() {
  Scene* s = RT().activeScene();
  if (!s) return;
  // A scene with a negative index must go by name, since LookUp would take that index as a name
  // search with an empty name.
  if (s->buildIndex() >= 0)
    LoadScene(s->buildIndex());
  else
    LoadScene(s->name());
}

Scene* SceneManager::GetActiveScene() { return RT().activeScene(); }
void SceneManager::SetActiveScene(Scene* scene) {
  if (scene && scene->isLoaded()) RT().SetActiveScene(scene);
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
  // With the same scene loaded twice, the earlier one in the list is returned.
  for (auto& s : RT().scenes())
    if (s->buildIndex() == buildIndex) return s.get();
  return nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
  for (auto& s : RT().scenes())
    if (s->name() == name) return s.get();
  return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(RT().scenes().size()); }

Scene* SceneManager::GetSceneAt(int index) {
  auto& list = RT().scenes();
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects: '" + object->name + "'");
    return;
  }
  Scene& keep = RT().persistentScene();
  if (object->scene() == &keep) return;
  object->SetParent(nullptr);
  auto& roots = object->scene()->roots_;
  for (auto it = roots.begin(); it != roots.end(); ++it) {
    if (it->get() != object) continue;
    // Ownership is taken out first, because erasing the slot while it still held the object would
    // destroy it. The erase also invalidates the iterator, hence the return below.
    auto owned = std::move(*it);
    roots.erase(it);
    keep.roots_.push_back(std::move(owned));
    object->SetSceneRecursive(&keep);
    GameObject::HierarchyChanged();
    return;
  }
}

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return RT().sceneLoaded(); }
Event<Scene*>& SceneManager::sceneUnloaded() { return RT().sceneUnloaded(); }

// A false from the visitor ends the whole walk, including later scenes and the persistent one,
// which comes last.
void VisitActiveObjects(const std::function<bool(const GameObject&)>& visit) {
  Runtime& rt = RT();
  auto visitScene = [&](const Scene& s) {
    for (std::size_t i = 0; i < s.roots_.size(); ++i) {
      // Carries the visitor's last answer out of the traversal. It starts true so that a root
      // where nothing is visited does not stop the walk.
      bool more = true;
      s.roots_[i]->VisitSelfAndDescendants(false, [&](const GameObject& g) {
        more = visit(g);
        return more;
      });
      if (!more) return false;
    }
    return true;
  };
  for (auto& s : rt.scenes())
    if (!visitScene(*s)) return;
  visitScene(rt.persistentScene());
}

}  // namespace engine
