/*
 * Ties components to their object, and handles switching a behaviour on and off and its routines.
 * SetEnabled shares the lifecycle_ flags with GameObject's activation code: enableCalled lets
 * OnDisable run only after an OnEnable, and Start is queued only while started is unset. Routines
 * go to the runtime's scheduler with the behaviour as their owner. The accessors read through
 * placement_.object, so they need a component that an object has already taken.
 */
#include "engine/core/component.h"

#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/routine/scheduler.h"

namespace engine {

Component::Placement::Placement(const Placement& original) : copiedFrom(original.object) {}

// A component that goes changes what its object holds.
Component::~Component() { GameObject::HierarchyChanged(); }

Transform* Component::transform() const { return placement_.object->transform(); }
const std::string& Component::name() const { return placement_.object->name; }
const std::string& Component::tag() const { return placement_.object->tag; }

Behaviour::~Behaviour() {
  // Without a current runtime there is no live list or scheduler to leave.
  if (Runtime* rt = Runtime::Current()) {
    if (lifecycle_->updateSlot >= 0) rt->UnregisterLive(this);
    StopAllRoutines();
  }
}

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  GameObject::HierarchyChanged();
  GameObject* g = gameObject();
  // On an inactive object only the flag changes; ActivateComponent reads it when the object
  // becomes active.
  if (!g || !g->activeInHierarchy()) return;
  Runtime& rt = *Runtime::Current();
  Runtime::CallbackScope scope(rt, g);
  if (value) {
    if (!lifecycle_->enableCalled) {
      // Set before OnEnable, so a SetEnabled(false) made inside that callback finds it and runs
      // OnDisable.
      lifecycle_->enableCalled = true;
      rt.RegisterLive(this);
      OnEnable();
      if (!lifecycle_->started) rt.QueueStart(this);
    }
  } else if (lifecycle_->enableCalled) {
    lifecycle_->enableCalled = false;
    rt.UnregisterLive(this);
    OnDisable();
  }
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  // Release hands over the handle, so the refused path below has to destroy the coroutine itself.
  Routine::Handle h = routine.Release();
  if (!gameObject() || !gameObject()->activeInHierarchy()) {
    h.destroy();
    Log::Warning("Routine couldn't be started because the game object '" + (gameObject() ? name() : "") +
                 "' is inactive");
    return {};
  }
  return Runtime::Current()->scheduler().Start(this, h);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  Scheduler& s = Runtime::Current()->scheduler();
  s.Stop(s.Find(handle.id()));
}

void Behaviour::StopAllRoutines() {
  if (lifecycle_->routines.empty()) return;
  // Moved out first, so the loop walks its own list, which also keeps each state alive while it is
  // stopped.
  auto list = std::move(lifecycle_->routines);
  lifecycle_->routines.clear();
  Scheduler& s = Runtime::Current()->scheduler();
  for (auto& r : list) s.Stop(r.get());
}

void Behaviour::Update() { Runtime::NoteDefaultCallback(); }
void Behaviour::LateUpdate() { Runtime::NoteDefaultCallback(); }
void Behaviour::FixedUpdate() { Runtime::NoteDefaultCallback(); }

}  // namespace engine
