#pragma once
// A group of same-coloured items found by the match scan, held as board cells. The
// counters follow the order items were added in, so a group built from a row counts
// along its row and one built from a column down its column.
#include <vector>

#include "game/match3_core/combine_grid.h"
#include "game/match3_core/level_data_enums.h"

struct CombineGroup {
  std::vector<CellPos> items;  // in the order added; a merged group holds its crossing twice
  int vCount = 0;
  int hCount = 0;
  CellPos latestItemPositionH;
  CellPos latestItemPositionV;
  int color = 0;
  ItemsTypesM3 nextType = ItemsTypesM3::NONE;

  // Three or more in a line.
  bool IsMatch() const { return hCount > 2 || vCount > 2; }

  // Appends an item and updates the counters.
  void AddingItem(CellPos item, int itemColor);

  // A group of loose items (a flood fill, a move): counters set from the distinct rows
  // and columns the items cover.
  static CombineGroup ConvertToCombine(const std::vector<CellPos>& items, const CombineGrid& grid);
};
