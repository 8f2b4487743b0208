#pragma once
// The runner's single instances: the first object of a kind registers in its runtime slot;
// a later one is refused. A slot whose object is gone reads as empty.
#include "engine/core/game_object.h"
#include "engine/core/runtime_value.h"
#include "engine/log/log.h"

namespace game::runner {

// Called from Awake. A newcomer logs the warning and removes its own object.
template <class T>
bool RegisterSingleton(engine::RuntimeRef<T>& slot, T* self) {
  if (slot && slot.get() != self) {
    engine::Log::Warning("A singleton can only be instantiated once!");
    self->gameObject()->SetActive(false);
    engine::Destroy(self->gameObject());
    return false;
  }
  slot = self;
  return true;
}

// The same for the kinds that keep the first instance and ignore later ones silently.
template <class T>
bool RegisterFirst(engine::RuntimeRef<T>& slot, T* self) {
  if (slot && slot.get() != self) return false;
  slot = self;
  return true;
}

}  // namespace game::runner
