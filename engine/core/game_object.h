#pragma once
// A named node of a scene: a transform, components and children.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Component;
class Behaviour;
class Transform;
class Scene;

class GameObject;
// Builds an object's components and children; kept so Instantiate makes a fresh copy.
using Recipe = std::function<void(GameObject&)>;

class GameObject : public Object {
 public:
  // Creates an object under `parent`, or as a root of the scene that is being built or
  // whose component is running (else the active scene).
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
  // The same with a transform of a derived kind (the interface's RectTransform).
  static GameObject* Create(std::string name, GameObject* parent, std::unique_ptr<Transform> transform);
  // Creates an object by running `recipe` on it; Instantiate of it runs the recipe again.
  static GameObject* CreateFromRecipe(std::string name, Recipe recipe, GameObject* parent = nullptr);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  void SetActive(bool value);
  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }
  bool CompareTag(const std::string& t) const { return tag == t; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitSelfAndDescendants(includeInactive, [&](const GameObject& g) {
      found = g.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitSelfAndDescendants(includeInactive, [&](const GameObject& g) {
      for (T* t : g.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Adds a component made elsewhere (a copy from Clone()).
  void AddComponentInstance(std::unique_ptr<Component> component) { Attach(std::move(component)); }
  // Destroys one component at the end of the frame.
  static void DestroyComponent(Component* component);

  // Hierarchy. Children are kept in sibling order.
  GameObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  // The direct child named `childName`, or a path "A/B" below this object; inactive too.
  GameObject* FindChild(const std::string& path) const;
  std::vector<GameObject*> children() const;
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);

  // The first active object with this name in every loaded scene (load order, then
  // hierarchy order), or nullptr.
  static GameObject* Find(const std::string& name);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  const Recipe* recipe() const { return recipe_.get(); }

  // Counts the changes to every hierarchy: objects made, moved, reordered, activated,
  // deactivated or destroyed, and components added, enabled, disabled or removed.
  // Caches of what a hierarchy holds (the interface's layout, its canvas groups) compare
  // it with the count they were made at.
  static std::uint64_t hierarchyVersion() { return hierarchy_version_; }
  static void HierarchyChanged() { ++hierarchy_version_; }

  // Calls visit(obj) depth first; stops when it returns false. Skips inactive subtrees
  // unless includeInactive.
  void VisitSelfAndDescendants(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

 private:
  friend class Scene;
  friend class SceneManager;
  friend class Runtime;
  friend class Transform;
  friend GameObject* Instantiate(const GameObject*, GameObject*);
  friend void DestroyImmediate(GameObject*);
  GameObject(std::string name, std::unique_ptr<Transform> transform);

  void Attach(std::unique_ptr<Component> component);
  void ActivateComponent(Component* c);
  // Brings the subtree's callbacks in line with its new activeInHierarchy.
  void RefreshActiveInHierarchy(bool parentActive);
  void SetSceneRecursive(Scene* scene);
  bool Visit(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
  // Ownership moves between a parent's child list and a scene's root list.
  std::unique_ptr<GameObject> DetachFromOwner();
  void AttachTo(GameObject* newParent, Scene* rootScene, std::unique_ptr<GameObject> self, int index = -1);
  // Disable and destroy callbacks of the subtree, children first.
  void TearDown();

  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool torn_down_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::shared_ptr<const Recipe> recipe_;
  static inline std::uint64_t hierarchy_version_ = 1;
};

// A copy of `original` named "<name>(Clone)", under `parent` or at the scene root. With
// a recipe the copy is built fresh; otherwise structure, transforms and every component
// that supports Clone() are copied.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        GameObject* parent = nullptr);
template <class T>
T* Instantiate(const T* component, GameObject* parent = nullptr) {
  GameObject* copy = Instantiate(component->gameObject(), parent);
  return copy ? copy->template GetComponent<T>() : nullptr;
}

// Destroys an object (with its children) or a component at the end of this frame, or
// after `delaySeconds` of scaled time.
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component);
// Destroys at once, with the disable and destroy callbacks.
void DestroyImmediate(GameObject* object);

// Visits every active object of every loaded scene in load order, then hierarchy order,
// until `visit` returns false.
void VisitActiveObjects(const std::function<bool(const GameObject&)>& visit);

// The first component of type T on an active object, in the order of GameObject::Find.
template <class T>
T* FindObjectOfType() {
  T* found = nullptr;
  VisitActiveObjects([&](const GameObject& g) {
    found = g.GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> out;
  VisitActiveObjects([&](const GameObject& g) {
    for (T* t : g.GetComponents<T>()) out.push_back(t);
    return true;
  });
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return placement_.object->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return placement_.object->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return placement_.object->GetComponentInParent<T>();
}

}  // namespace engine
