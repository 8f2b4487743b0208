#pragma once
// An ingredient: brought down to the bottom row for an ingredient goal; every landing
// lets the goals look at the bottom row, also within a cascade.
#include "game/match3_core/item_simple.h"

class ItemIngredient : public ItemSimple {
 public:
  void Check(ItemM3*, ItemM3*) override {}
  void OnStopFall() override;
};
