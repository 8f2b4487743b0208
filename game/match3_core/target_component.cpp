#include "game/match3_core/target_component.h"

engine::Event<engine::GameObject*>& TargetComponent::OnDestroyEvent() {
  static engine::Event<engine::GameObject*> event;
  return event;
}

void TargetComponent::OnDestroy() {
  if (!quit) OnDestroyEvent().Raise(gameObject());
}
