#pragma once
// The multicolour bonus: swapped with an item, every item of that item's colour goes,
// two at a time, and the multicolour with them.
#include <vector>

#include "engine/routine/routine.h"
#include "game/match3_core/item_simple.h"

class ItemMulticolor : public ItemSimple {
 public:
  static constexpr double PAIR_PAUSE = 0.2;

  void Check(ItemM3* item1, ItemM3* item2) override;
  void DestroyColor(int color);

 private:
  engine::Routine IterateItems(std::vector<engine::WeakRef<ItemM3>> items);
};
