#pragma once
// A group of matching items found by one scan of a board. The pointers hold for the
// frame of the scan.
#include <vector>

#include "game/match3_core/level_data_enums.h"

class ItemM3;

struct Combine {
  std::vector<ItemM3*> items;  // in the order they were added
  int vCount = 0;              // length of the vertical run
  int hCount = 0;              // length of the horizontal run
  int color = 0;
  ItemsTypesM3 nextType = ItemsTypesM3::NONE;  // bonus kind the group makes

  // Three or more in a line.
  bool IsMatch() const { return hCount > 2 || vCount > 2; }
};
