/*
 * Announces the destruction of goal-marked objects through one event shared by all components,
 * staying silent once quit is set.
 */
#include "game/match3_core/target_component.h"

#include "engine/core/runtime_value.h"

engine::Event<engine::GameObject*>& TargetComponent::OnDestroyEvent() {
  static engine::RuntimeValue<engine::Event<engine::GameObject*>> event;
  return event.value();
}

void TargetComponent::OnDestroy() {
  if (!quit) OnDestroyEvent().Raise(gameObject());
}
