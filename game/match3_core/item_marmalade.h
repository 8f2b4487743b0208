#pragma once
// The marmalade bonus: destroyed, it launches its pieces, which rise, hover over the
// board, each choose a target and destroy it; it leaves the board when the last piece
// has landed. Swapped with a striped item or a package, each piece first turns its
// target into a bonus of that kind.
#include <vector>

#include "engine/routine/routine.h"
#include "game/match3_core/item_simple.h"

class MarmaladeFly;

class ItemMarmalade : public ItemSimple {
 public:
  bool noMarmaladeLaunch = false;  // leave without launching (the multicolour's sweep)
  std::vector<engine::WeakRef<MarmaladeFly>> marmalades;  // the pieces, in template order
  bool destroyStarted = false;     // the pieces were launched in this life of the item

  void Destroy(ItemM3* item1, ItemM3* item2) override;
  void Check(ItemM3* item1, ItemM3* item2) override;
  void InitItem() override;
  void OnDisable() override;
  bool DestroyUnderWay() const override;

 private:
  bool PiecesFlying() const;
  void CreateMarmalade(ItemsTypesM3 t);
  engine::Routine WaitForReachTarget();
};
