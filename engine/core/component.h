#pragma once
// Components give objects their behaviour. The runtime calls a Behaviour's lifecycle
// functions in a fixed order each frame (see Runtime); every callback is optional.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"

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
  Component(const Component& other) : Object(other) {}
  ~Component() override;

  GameObject* gameObject() const { return game_object_; }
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

 private:
  friend class GameObject;
  GameObject* game_object_ = nullptr;
};

// A component that can be switched on and off and receives the lifecycle callbacks.
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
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
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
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
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enable_called_ = false;  // OnEnable ran and OnDisable has not yet
  int update_slot_ = -1;        // index in the runtime's list of live behaviours
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine

// Component's templates are defined after GameObject.
#include "engine/core/game_object.h"
