#pragma once
// Components give objects their behaviour. The runtime calls a Behaviour's lifecycle
// functions in a fixed order each frame (see Runtime); every callback is optional.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/reset_on_copy.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
struct RoutineState;
class Routine;

// A started routine; StopRoutine takes it. Empty when the routine could not start.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Id id) : id_(id) {}
  // Neither finished nor stopped.
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  Id id() const { return id_; }

 private:
  Id id_;
};

class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = default;
  ~Component() override;

  GameObject* gameObject() const { return placement_.object; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const { return tag() == t; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Copy used by Instantiate when the object has no recipe; nullptr: not copyable.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

 protected:
  // The object this component was copied from by Instantiate, while it lives; nullptr
  // when the component is no copy. A copy moves its references into the original's
  // subtree over to its own with it (see RemapIntoCopy).
  const GameObject* copiedFrom() const { return placement_.copiedFrom.get(); }

 private:
  friend class GameObject;
  // The object a component is on. A copy is on none until an object adds it, and
  // remembers the original's.
  struct Placement {
    Placement() = default;
    Placement(const Placement& original);
    Placement& operator=(const Placement&) = delete;
    GameObject* object = nullptr;
    WeakRef<GameObject> copiedFrom;
  };
  Placement placement_;
};

// A component that can be switched on and off and receives the lifecycle callbacks.
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour&) = default;
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Runs the routine synchronously to its first wait. Refused (empty handle, warning)
  // when the object is not active in the hierarchy.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The runtime stops calling one of these for a behaviour once it has run the empty
  // default: only behaviours that have them pay for them each frame.
  virtual void Update();
  virtual void LateUpdate();
  virtual void FixedUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Runtime;
  friend struct RoutineState;
  friend class Scheduler;
  // How far the runtime has taken the behaviour through its callbacks; a copy starts over.
  struct Lifecycle {
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;  // OnEnable ran and OnDisable has not yet
    int updateSlot = -1;        // index in the runtime's list of live behaviours
    std::vector<std::shared_ptr<RoutineState>> routines;
  };
  bool enabled_ = true;
  ResetOnCopy<Lifecycle> lifecycle_;
};

}  // namespace engine

// Component's templates are defined after GameObject.
#include "engine/core/game_object.h"
