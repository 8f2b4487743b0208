#include "engine/core/component.h"

#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/routine/scheduler.h"

namespace engine {

// A component that goes changes what its object holds.
Component::~Component() { GameObject::HierarchyChanged(); }

Transform* Component::transform() const { return game_object_->transform(); }
const std::string& Component::name() const { return game_object_->name; }
const std::string& Component::tag() const { return game_object_->tag; }

Behaviour::~Behaviour() {
  if (Runtime* rt = Runtime::Current()) {
    if (update_slot_ >= 0) rt->UnregisterLive(this);
    StopAllRoutines();
  }
}

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  GameObject::HierarchyChanged();
  GameObject* g = gameObject();
  if (!g || !g->activeInHierarchy()) return;
  Runtime& rt = *Runtime::Current();
  Runtime::CallbackScope scope(rt, g);
  if (value) {
    if (!enable_called_) {
      enable_called_ = true;
      rt.RegisterLive(this);
      OnEnable();
      if (!started_) rt.QueueStart(this);
    }
  } else if (enable_called_) {
    enable_called_ = false;
    rt.UnregisterLive(this);
    OnDisable();
  }
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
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
  if (!handle.state()) return;
  Runtime::Current()->scheduler().Stop(handle.state().get());
}

void Behaviour::StopAllRoutines() {
  if (routines_.empty()) return;
  auto list = std::move(routines_);
  routines_.clear();
  Scheduler& s = Runtime::Current()->scheduler();
  for (auto& r : list) s.Stop(r.get());
}

}  // namespace engine
