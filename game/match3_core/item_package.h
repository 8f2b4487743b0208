#pragma once
// The package bonus: destroyed, it explodes the 3 by 3 block around its square 0.35 s
// later, hides 0.2 s after that and goes back to the pool at 1.05 s; a second destroy
// while it explodes does nothing. Swapped with another package, both explode.
#include "engine/routine/routine.h"
#include "game/match3_core/item_simple.h"

class ItemPackage : public ItemSimple {
 public:
  static constexpr double EXPLODE_AFTER = 0.35;
  static constexpr double HIDE_AFTER = 0.2;
  static constexpr double POOL_AFTER = 0.5;

  void Destroy(ItemM3* item1, ItemM3* item2) override;
  bool IsStaticOnStart() override { return StaticOnStart; }
  void Check(ItemM3* item1, ItemM3* item2) override;

  bool started = false;  // an explosion of this package is running

 protected:
  void OnDisable() override;

 private:
  engine::Routine Explode(engine::WeakRef<SquareM3> centre);
};
