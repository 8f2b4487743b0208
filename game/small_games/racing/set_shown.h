#pragma once
// Switches a referenced object on or off, when it is there and not so already.
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace game {

inline void SetShown(engine::GameObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}
inline void SetShown(const engine::WeakRef<engine::GameObject>& object, bool shown) { SetShown(object.get(), shown); }

}  // namespace game
