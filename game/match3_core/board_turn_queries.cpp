/*
 * Answers questions about the board by walking its squares and items afresh on each call, keeping
 * nothing between calls. Two of the functions only collect pointers into the board;
 * RegenItemColours changes the items it finds.
 */
#include "game/match3_core/board_turn_queries.h"

#include "engine/time/random.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/icolorable_component.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/square_m3.h"

std::vector<SquareM3*> FillableEmptySquares(const FieldBoardM3& board) {
  std::vector<SquareM3*> out;
  for (SquareM3* square : board.GetSquares()) {
    if (!square->IsFree() || square->Item() || square->IsHaveSolidAbove()) continue;
    const SquareM3* feed = square->enterSquare.get();
    // The linked square counts only while linkedEnterSquare is set, so a pointer in enterSquare
    // alone doesn't make a square fed.
    const bool fed = square->isEnterPoint || (square->linkedEnterSquare && feed && feed->isEnterPoint);
    if (fed || square->IsItemAbove()) out.push_back(square);
  }
  return out;
}

std::vector<ItemM3*> RandomPlainItems(const FieldBoardM3& board, int count) {
  std::vector<ItemM3*> pool = board.GetItems(true, nullptr, true);
  std::vector<ItemM3*> out;
  while (static_cast<int>(out.size()) < count && !pool.empty()) {
    const std::size_t pick = engine::Random::Pick(pool.size());
    out.push_back(pool[pick]);
    // Removing each pick keeps the results distinct and ends the loop when the pool runs dry:
    // asking for 5 of 3 items returns 3.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return out;
}

void RegenItemColours(const FieldBoardM3& board) {
  for (SquareM3* square : board.GetSquares()) {
    ItemM3* item = square->Item();
    if (square->IsNone() || !square->CanGoInto() || square->IsHaveSolidAbove() || !item ||
        item->currentType != ItemsTypesM3::NONE || !item->colorableComponent) {
      continue;
    }
    item->colorableComponent->RandomizeColor();
  }
}
