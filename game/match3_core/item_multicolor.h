#pragma once
// The multicolour bonus. Swapped with a plain item every item of that colour goes, two at
// a time; swapped with a striped item, a package or a marmalade that colour first turns
// into the partner's kind; two multicolours sweep the whole board column by column; hit
// by another effect it takes the colour of what hit it.
#include <functional>
#include <vector>

#include "engine/routine/routine.h"
#include "game/match3_core/item_simple.h"

class ItemMulticolor : public ItemSimple {
 public:
  static constexpr double PAIR_PAUSE = 0.2;
  static constexpr double COLUMN_PAUSE = 0.1;

  // Either swapped item stood on jelly: every square the sweep reaches becomes jelly.
  bool jellySpread = false;

  void Check(ItemM3* item1, ItemM3* item2) override;
  void Destroy(ItemM3* item1, ItemM3* item2) override;
  void OnDisable() override;
  void DestroyColor(int color);
  void DestroyDoubleMulticolor(std::function<void()> callback);
  void CreateLightning(const engine::Vector3& pos1, const engine::Vector3& pos2);
  // Runs on the level controller, so the conversion outlives a multicolour that is hit meanwhile.
  static engine::Routine SetTypeByColor(engine::WeakRef<ItemMulticolor> self, engine::WeakRef<ItemM3> item2);

 private:
  engine::Routine IterateItems(std::vector<engine::WeakRef<ItemM3>> items, std::function<void(ItemM3*)> iterateItem,
                               std::function<void()> onFinished);
  engine::Routine DestroyDoubleBombCor(std::function<void()> callback);
  void SpreadJelly(ItemM3* item) const;

  // The effect has begun: a destroy asked for again while it runs (the stalled-destroy
  // retry of the turn loop) must not start a second sweep.
  bool fired_ = false;
};
