#pragma once
// The plain coloured item; the templates of kinds without a class of their own carry it
// with their own currentType.
#include "game/match3_core/item_m3.h"

class ItemSimple : public ItemM3, public IItemInterface {
 public:
  bool ActivateByExplosion = true;  // a destroy request is refused while it is false
  bool StaticOnStart = false;

  // The item's square takes a hit; then the item goes back into the pool.
  void Destroy(ItemM3* item1, ItemM3* item2) override;
  engine::GameObject* GetGameobject() override { return gameObject(); }
  bool IsCombinable() override { return Combinable; }
  bool IsExplodable() override { return ActivateByExplosion; }
  void SetExplodable(bool setExplodable) override { ActivateByExplosion = setExplodable; }
  bool IsStaticOnStart() override;
  void SetOrder(int i) override;
  ItemM3* GetParentItem() override { return this; }
  // A bonus swapped with this item decides what the swap does.
  void Check(ItemM3* item1, ItemM3* item2) override;
};
