/*
 * Keeps the tree of objects: who owns whom, which objects are active, and how they are copied and
 * destroyed. Each object is owned by one list, its parent's children_ or its scene's roots_, and
 * moves between lists through DetachFromOwner and AttachTo. AttachTo and SetActive end in
 * RefreshActiveInHierarchy, which carries a change of activity down the subtree and runs the
 * enable and disable callbacks. Those callbacks may change or destroy the objects being walked, so
 * loops that run them go over snapshots and check weak references. Changes to the tree also call
 * HierarchyChanged.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"

namespace engine {

GameObject::GameObject(std::string n, std::unique_ptr<Transform> t) : name(std::move(n)) {
  // The transform is the first component and transform_ only points at it; components_ owns it.
  t->placement_.object = this;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  HierarchyChanged();
  MarkDead();
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return Create(std::move(name), parent, std::make_unique<Transform>());
}

GameObject* GameObject::Create(std::string name, GameObject* parent, std::unique_ptr<Transform> transform) {
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name), std::move(transform)));
  GameObject* g = owned.get();
  // Only a root needs a scene here; a child takes its parent's in AttachTo.
  Scene* scene = parent ? nullptr : Runtime::Current()->creationScene();
  g->AttachTo(parent, scene, std::move(owned));
  return g;
}

GameObject* GameObject::CreateFromRecipe(std::string name, Recipe recipe, GameObject* parent) {
  GameObject* g = Create(std::move(name), parent);
  // Stored before it runs and held by shared pointer, so that copies made by Instantiate can share
  // it. Under an active parent or in a live scene, components wake one by one as the recipe adds
  // them.
  g->recipe_ = std::make_shared<const Recipe>(std::move(recipe));
  (*g->recipe_)(*g);
  return g;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // Set before activation, because Awake may already ask for gameObject() or its siblings.
  c->placement_.object = this;
  components_.push_back(std::move(component));
  HierarchyChanged();
  if (active_in_hierarchy_) ActivateComponent(c);
}

// Awake runs once, even for a disabled behaviour; OnEnable and the queueing of Start need it
// enabled.
void GameObject::ActivateComponent(Component* c) {
  auto* b = dynamic_cast<Behaviour*>(c);
  if (!b) return;
  Runtime& rt = *Runtime::Current();
  Runtime::CallbackScope scope(rt, this);
  if (!b->lifecycle_->awoken) {
    b->lifecycle_->awoken = true;
    b->Awake();
  }
  // Checked after Awake, which may have changed all of this. If Awake switches the behaviour off
  // and on again, SetEnabled has already run OnEnable, and enableCalled prevents a second run.
  if (b->enabled_ && active_in_hierarchy_ && !b->lifecycle_->enableCalled && b->IsAlive()) {
    b->lifecycle_->enableCalled = true;
    rt.RegisterLive(b);
    b->OnEnable();
    if (!b->lifecycle_->started) rt.QueueStart(b);
  }
}

void GameObject::SetActive(bool value) {
  if (active_self_ == value) return;
  active_self_ = value;
  // A root follows its scene's live_ flag; with neither parent nor scene it counts as inactive.
  bool parentActive = parent_ ? parent_->active_in_hierarchy_ : (scene_ && scene_->live_);
  RefreshActiveInHierarchy(parentActive);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  bool now = parentActive && active_self_ && !torn_down_;
  // Children depend on this object only through this flag, so when it stays the same the subtree
  // needs no visit.
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  HierarchyChanged();
  WeakRef<GameObject> self(this);
  std::vector<Component*> comps;
  comps.reserve(components_.size());
  for (auto& c : components_) comps.push_back(c.get());
  // Weak references, since one component's callback may destroy another component or this object.
  std::vector<WeakRef<Component>> refs(comps.begin(), comps.end());
  if (now) {
    for (auto& r : refs) {
      // A callback may have switched the object off again; that nested call has already dealt with
      // the children, so this one stops.
      if (!self || !active_in_hierarchy_) return;
      if (Component* c = r.get()) ActivateComponent(c);
    }
  } else {
    Runtime& rt = *Runtime::Current();
    Runtime::CallbackScope scope(rt, this);
    for (auto& r : refs) {
      auto* b = dynamic_cast<Behaviour*>(r.get());
      if (!b) continue;
      // Comes before the enableCalled check, so a disabled behaviour loses its routines too;
      // SetEnabled(false) does not stop them itself.
      b->StopAllRoutines();
      if (b->lifecycle_->enableCalled) {
        b->lifecycle_->enableCalled = false;
        rt.UnregisterLive(b);
        b->OnDisable();
      }
      if (!self) return;
    }
  }
  for (GameObject* child : children()) {
    WeakRef<GameObject> c(child);
    if (!self) return;
    // Passes the current flag rather than `now`, as an earlier child's callbacks may have changed
    // it.
    if (c) c->RefreshActiveInHierarchy(active_in_hierarchy_);
  }
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

// Needs an object that is in its owner's list. The caller receives the ownership; scene_ and the
// active flag keep their old values until AttachTo refreshes them.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  HierarchyChanged();
  return self;
}

void GameObject::AttachTo(GameObject* newParent, Scene* rootScene, std::unique_ptr<GameObject> self, int index) {
  auto& list = newParent ? newParent->children_ : rootScene->roots_;
  // A negative or too large index appends.
  if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
  list.insert(list.begin() + index, std::move(self));
  parent_ = newParent;
  HierarchyChanged();
  // The scene is set throughout the subtree before activity is refreshed, so callbacks already see
  // the new one.
  SetSceneRecursive(newParent ? newParent->scene_ : rootScene);
  RefreshActiveInHierarchy(newParent ? newParent->active_in_hierarchy_ : rootScene->live_);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Walks up from the new parent, which also catches an object being made its own parent.
  for (GameObject* p = newParent; p; p = p->parent_) {
    if (p == this) {
      Log::Error("SetParent: '" + name + "' cannot become a child of its own descendant");
      return;
    }
  }
  // The world pose is read while the old parent still applies. It is put back only after AttachTo,
  // so callbacks caused by the move run before that.
  Vector3 pos = transform_->position();
  Quaternion rot = transform_->rotation();
  Vector3 scale = transform_->lossyScale();
  Scene* rootScene = newParent ? nullptr : scene_;
  auto self = DetachFromOwner();
  AttachTo(newParent, rootScene, std::move(self));
  if (worldPositionStays) {
    transform_->SetPosition(pos);
    transform_->SetRotation(rot);
    if (newParent) {
      Vector3 ps = newParent->transform_->lossyScale();
      // Per axis, a world scale of 6 under a parent scale of 2 gives a local 3; under a parent
      // scale of 0 the 6 is kept, avoiding a division by zero.
      auto div = [](float a, float b) { return b == 0 ? a : a / b; };
      transform_->localScale = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    } else {
      transform_->localScale = scale;
    }
  }
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}

std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

// Takes names separated by slashes, starting at the direct children, active or not. For "a/b", if
// the first child named "a" has no "b", the search goes on to the next "a".
GameObject* GameObject::FindChild(const std::string& path) const {
  auto slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (auto& c : children_) {
    if (c->name != head) continue;
    if (slash == std::string::npos) return c.get();
    if (GameObject* deeper = c->FindChild(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

int GameObject::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int from = GetSiblingIndex();
  // The index is the final position: in a, b, c, d, moving a to 2 leaves b, c, d, and inserting at
  // 2 gives b, c, a, d.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (index == from) return;
  auto self = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
  HierarchyChanged();
}

// Goes depth first, parents before children. False means the visitor ended the whole walk; a
// skipped inactive subtree returns true so that its siblings are still visited.
bool GameObject::Visit(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
  if (!includeInactive && !active_in_hierarchy_) return true;
  if (!visit(*this)) return false;
  for (auto& c : children_)
    if (!c->Visit(includeInactive, visit)) return false;
  return true;
}

void GameObject::VisitSelfAndDescendants(bool includeInactive,
                                         const std::function<bool(const GameObject&)>& visit) const {
  Visit(includeInactive, visit);
}

GameObject* GameObject::Find(const std::string& name) {
  const GameObject* found = nullptr;
  VisitActiveObjects([&](const GameObject& g) {
    if (g.name == name) found = &g;
    // False at the first match asks the walk to end.
    return found == nullptr;
  });
  return const_cast<GameObject*>(found);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& t) {
  std::vector<GameObject*> out;
  VisitActiveObjects([&](const GameObject& g) {
    if (g.tag == t) out.push_back(const_cast<GameObject*>(&g));
    return true;
  });
  return out;
}

// Runs the closing callbacks without freeing the object. Children finish theirs before this
// object's OnDestroy calls, and a second call does nothing.
void GameObject::TearDown() {
  if (torn_down_) return;
  // Disable callbacks first (the subtree leaves the hierarchy), then destroy callbacks.
  bool wasActive = active_in_hierarchy_;
  // Set before the refresh: from here on RefreshActiveInHierarchy can only compute inactive, so no
  // callback can wake the object again.
  torn_down_ = true;
  if (wasActive) RefreshActiveInHierarchy(false);
  WeakRef<GameObject> self(this);
  for (GameObject* child : children()) {
    child->TearDown();
    if (!self) return;
  }
  Runtime& rt = *Runtime::Current();
  Runtime::CallbackScope scope(rt, this);
  std::vector<WeakRef<Component>> refs;
  for (auto& c : components_) refs.emplace_back(c.get());
  for (auto& r : refs) {
    auto* b = dynamic_cast<Behaviour*>(r.get());
    // A behaviour that never had Awake gets no OnDestroy.
    if (b && b->lifecycle_->awoken) b->OnDestroy();
    if (!self) return;
  }
}

void GameObject::DestroyComponent(Component* component) {
  // The transform cannot be removed alone, since transform_ points at it for the object's whole
  // life.
  if (!component || component == component->gameObject()->transform()) return;
  Runtime::Current()->QueueDestroy(component);
}

void Destroy(GameObject* object, float delaySeconds) {
  if (!object) return;
  Runtime::Current()->QueueDestroy(object, delaySeconds);
}

void Destroy(Component* component) { GameObject::DestroyComponent(component); }

void DestroyImmediate(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  WeakRef<GameObject> ref(object);
  object->TearDown();
  // A callback in TearDown may already have destroyed the object.
  if (!ref) return;
  // Taken out of its owner's list before it is freed, so destructors run with that list already
  // consistent.
  auto owned = object->DetachFromOwner();
  owned.reset();
}

namespace {
void CloneStructure(const GameObject& from, GameObject& to) {
  to.tag = from.tag;
  to.layer = from.layer;
  for (auto& c : from.components()) {
    // The new object was already created with a copy of the original's transform.
    if (dynamic_cast<Transform*>(c.get())) continue;
    if (auto copy = c->Clone()) {
      to.AddComponentInstance(std::move(copy));
    } else {
      Log::Warning("Instantiate: a component of '" + from.name + "' cannot be copied");
    }
  }
  for (GameObject* child : from.children()) {
    GameObject* cc = Instantiate(child, &to);
    // Instantiate adds "(Clone)" to the name; only the top object of a copy keeps that.
    cc->name = child->name;
  }
}
}  // namespace

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
  if (!original || !original->IsAlive()) {
    Log::Error("Instantiate: the object to copy is missing");
    return nullptr;
  }
  GameObject* copy = GameObject::Create(original->name + "(Clone)", parent, original->transform()->Copy());
  // Built inactive so the components wake once the copy is complete.
  copy->SetActive(false);
  if (original->recipe_) {
    // With a recipe, components and children are built anew rather than cloned. Tag and layer are
    // copied afterwards, so the original's present values win over the recipe's.
    copy->recipe_ = original->recipe_;
    (*copy->recipe_)(*copy);
    copy->tag = original->tag;
    copy->layer = original->layer;
  } else {
    CloneStructure(*original, *copy);
  }
  // A copy of an object that is itself switched off stays off, and its behaviours wait for Awake
  // until it is activated.
  copy->SetActive(original->activeSelf());
  return copy;
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        GameObject* parent) {
  GameObject* copy = Instantiate(original, parent);
  if (copy) {
    // The pose is in world space and is set after the copy's activation, so any Awake or OnEnable
    // run by it comes earlier.
    copy->transform()->SetPosition(position);
    copy->transform()->SetRotation(rotation);
  }
  return copy;
}

}  // namespace engine
