#pragma once
// The racing services' single instance that lives for the whole app run: the first copy
// survives the racing scene's unloading; a later copy removes its own object.
#include "engine/core/game_object.h"
#include "engine/core/runtime_value.h"
#include "engine/core/scene.h"

namespace game::Kestrum {

// Called from Awake. False when `self` is a newer copy, which is then switched off at once
// (name lookups this frame find the kept instance) and destroyed at the end of the frame.
template <class T>
bool BecomeAppInstance(engine::RuntimeRef<T>& instance, T* self) {
  if (instance && instance.get() != self) {
    self->gameObject()->SetActive(false);
    engine::Destroy(self->gameObject());
    return false;
  }
  instance = self;
  engine::SceneManager::DontDestroyOnLoad(self->gameObject());
  return true;
}

}  // namespace game::Kestrum
