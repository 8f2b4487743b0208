#pragma once
// The striped bonus: destroyed, it clears its row (horizontal) or its column (any other
// kind); swapped with another striped item, the row and the column through the dragged
// item's new square. Its sound and stripe effect come with the turn loop's effects.
#include "engine/routine/routine.h"
#include "game/match3_core/item_simple.h"

class ItemStriped : public ItemSimple {
 public:
  void Destroy(ItemM3* item1, ItemM3* item2) override;
  bool IsStaticOnStart() override { return StaticOnStart; }
  void Check(ItemM3* item1, ItemM3* item2) override;

  ItemM3* itemMain = nullptr;  // the striped item whose kind and square decide the line; set by Destroy

 private:
  // A striped item swapped with a package: the three rows and three columns through the
  // package's block are cleared after 0.1 s; the package does not explode by itself.
  engine::Routine CheckStripePackage(ItemM3* item1, ItemM3* item2);
};
