#pragma once
// The spiral: the item a spiral square holds. It is never matched; a hit on its square,
// or on a square beside it, destroys it, and then it only goes back into the pool.
#include "game/match3_core/item_simple.h"

class ItemSpiral : public ItemSimple {
 public:
  // The hit that destroyed it was its square's own, so the square takes no second one.
  void Destroy(ItemM3* item1, ItemM3*) override {
    if (item1) item1->DestroyBehaviour();
  }
  void Check(ItemM3*, ItemM3*) override {}
};
