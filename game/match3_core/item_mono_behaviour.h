#pragma once
// The base of items: how an item leaves the board and goes back into the object pool
// once its pending kind change has run.
#include "engine/core/runtime_value.h"
#include "engine/core/component.h"
#include "engine/routine/routine.h"

class ItemM3;

class ItemMonoBehaviour : public engine::Behaviour {
 public:
  // Kind changes asked for during the pre-win animations, over the whole run of the app;
  // from the fifth on, pending kinds are dropped.
  static inline engine::RuntimeValue<int> finishBonusCounter;

  // Returns the item to the pool after its pending kind change; nothing when the
  // object has no item or is inactive.
  void DestroyBehaviour();
  // Detaches the item from its board and clears its per-life flags.
  void OnDestroyItem(ItemM3* item);

 private:
  engine::Routine DestroyDelay(engine::WeakRef<ItemM3> item);
};
