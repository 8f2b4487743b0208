/*
 * Builds a group's counters in two ways. AddingItem counts cell by cell in scan order;
 * ConvertToCombine takes loose cells and replaces those running counters with ones measured over
 * the whole set.
 */
#include "game/match3_core/combine_group.h"

#include <algorithm>
#include <map>
#include <set>

void CombineGroup::AddingItem(CellPos item, int itemColor) {
  color = itemColor;
  // The first item takes this branch too, so a column of three goes h=1, v=1, then v=2 and v=3
  // while h stays 1.
  if (items.empty() || item.col != items.back().col) {
    if (latestItemPositionH.row > -1 && latestItemPositionH.row != item.row)
      hCount = 1;
    else
      ++hCount;
    latestItemPositionH = item;
  } else if (item.row != items.back().row) {
    if (latestItemPositionV.col > -1 && latestItemPositionV.col != item.col)
      vCount = 1;
    else
      ++vCount;
    latestItemPositionV = item;
  }
  if (hCount >= 1 && vCount == 0) vCount = 1;
  items.push_back(item);
}

namespace {

int LargestShare(const std::vector<CellPos>& items, bool byRow) {
  std::map<int, int> counts;
  for (const CellPos& p : items) ++counts[byRow ? p.row : p.col];
  int best = 0;
  for (const auto& [line, count] : counts) best = std::max(best, count);
  return best;
}

}  // namespace

CombineGroup CombineGroup::ConvertToCombine(const std::vector<CellPos>& items, const CombineGrid& grid) {
  CombineGroup group;
  for (const CellPos& p : items) group.AddingItem(p, grid.Contains(p) ? grid.At(p).color : 0);
  std::set<int> cols;
  std::set<int> rows;
  for (const CellPos& p : items) {
    cols.insert(p.col);
    rows.insert(p.row);
  }
  group.hCount = static_cast<int>(cols.size());
  group.vCount = static_cast<int>(rows.size());
  // Equal spans can hide a staircase: (0,0), (1,0), (1,1), (2,1), (2,2) covers 3 columns and 3
  // rows, yet no line holds more than two, so both counts become 2 and it is no match.
  if (group.hCount == group.vCount && group.hCount >= 1) {
    group.hCount = LargestShare(items, true);
    group.vCount = LargestShare(items, false);
  }
  return group;
}
