/*
 * Carries a board into the match scan and the scan's answer back to items. Each search takes a
 * fresh snapshot of the field as a CombineGrid, lets the scan group its cells, and then looks
 * every cell up on the field again to get item pointers. The field must therefore stay unchanged
 * between snapshot and lookup. The scan object keeps its working lists between calls, so searches
 * on one manager must not overlap.
 */
#include "game/match3_core/combine_manager.h"

#include <algorithm>

#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/m3_context.h"
#include "game/match3_core/square_m3.h"

namespace {

CombineGrid GridOf(const FieldBoardM3& field) {
  CombineGrid grid(field.fieldData.maxCols, field.fieldData.maxRows);
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int col = 0; col < grid.Cols(); ++col) {
      SquareM3* square = field.GetSquare(col, row);
      ItemM3* item = square ? square->Item() : nullptr;
      CombineCell& cell = grid.At({col, row});
      cell.hasItem = item != nullptr;
      // An empty square keeps the default open sides; no search is misled by them, as a cell
      // without an item is never joined.
      if (!item) continue;
      cell.busy = item->destroying || item->falling;
      cell.combinable = item->Combinable;
      cell.color = item->color();
      cell.endsLine = item->currentType == ItemsTypesM3::INGREDIENT || item->currentType == ItemsTypesM3::MULTICOLOR;
      cell.openLeft = square->GetNeighborLeft(true) != nullptr;
      cell.openTop = square->GetNeighborTop(true) != nullptr;
    }
  }
  return grid;
}

// Keeps the group's order and its repeats: a crossing stored twice gives the same pointer twice,
// so the size of items can exceed the number of different items.
Combine ToCombine(const CombineGroup& group, const FieldBoardM3& field) {
  Combine combine;
  for (CellPos p : group.items) {
    SquareM3* square = field.GetSquare(p.col, p.row);
    if (square && square->Item()) combine.items.push_back(square->Item());
  }
  combine.hCount = group.hCount;
  combine.vCount = group.vCount;
  combine.color = group.color;
  combine.nextType = group.nextType;
  return combine;
}

std::vector<Combine> ToCombines(const std::vector<CombineGroup>& groups, const FieldBoardM3& field) {
  std::vector<Combine> combines;
  combines.reserve(groups.size());
  for (const CombineGroup& group : groups) combines.push_back(ToCombine(group, field));
  return combines;
}

}  // namespace

std::vector<Combine> CombineManager::GetCombines(const FieldBoardM3& field, std::vector<Combine>& allFound,
                                                 ItemsTypesM3) {
  std::vector<CombineGroup> found;
  const std::vector<CombineGroup> groups = scan_.GetCombines(GridOf(field), found);
  allFound = ToCombines(found, field);
  return ToCombines(groups, field);
}

std::vector<Combine> CombineManager::GetCombines(const FieldBoardM3& field) {
  std::vector<Combine> allFound;
  return GetCombines(field, allFound);
}

std::vector<std::vector<ItemM3*>> CombineManager::GetCombinedItems(const FieldBoardM3& field) {
  std::vector<std::vector<ItemM3*>> lists;
  // The groups are a temporary of this loop, so their lists can be moved out rather than copied.
  for (Combine& combine : GetCombines(field))
    if (!combine.items.empty()) lists.push_back(std::move(combine.items));
  return lists;
}

std::vector<Combine> CombineManager::GetMatchesAround(const FieldBoardM3& field, const ItemM3& item) {
  const SquareM3* square = item.square.get();
  if (!square) return {};
  return ToCombines(scan_.GetMatchesAround(GridOf(field), {square->col, square->row}), field);
}

std::vector<Combine> MatchesAround(const FieldBoardM3& field, ItemM3* a, ItemM3* b) {
  CombineManager local;
  // The local finder has no pattern matcher, so without a scene finder every group comes back with
  // nextType NONE.
  CombineManager* inPlay = CombinesInPlay();
  CombineManager& finder = inPlay ? *inPlay : local;
  std::vector<Combine> found;
  for (ItemM3* item : {a, b}) {
    if (!item) continue;
    // The two results are not compared: when a and b lie in one connected patch of a colour, its
    // group appears twice.
    std::vector<Combine> around = finder.GetMatchesAround(field, *item);
    found.insert(found.end(), std::make_move_iterator(around.begin()), std::make_move_iterator(around.end()));
  }
  return found;
}
