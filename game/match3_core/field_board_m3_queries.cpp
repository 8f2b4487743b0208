/*
 * Answers the questions the rest of the game asks about a built board, and carries out the blast
 * around a square. The item queries mostly start from GetItems and strip what does not fit, while
 * the square queries walk GetSquares and test each one. They rely on the chains, enter squares and
 * link flags stored by CreateField, so the board has to be built first.
 */
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/time/random.h"
#include "game/match3_core/board_cells.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/icolorable_component.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/square_m3.h"
#include "game/match3_core/target_component.h"

std::vector<SquareM3*> FieldBoardM3::GetBottomRow() const {
  std::vector<SquareM3*> row;
  // Chains are stored from their last square to their head, so the front is where the flow ends.
  for (const auto& chain : GetSquareSequence())
    if (!chain.empty() && chain.front() && !chain.front()->IsNone()) row.push_back(chain.front());
  return row;
}

std::vector<ItemM3*> FieldBoardM3::GetRandomItems(int count) const {
  std::vector<ItemM3*> pool = GetItems(true, nullptr, true);
  std::vector<ItemM3*> out;
  while (static_cast<int>(out.size()) < count && !pool.empty()) {
    const std::size_t pick = engine::Random::Pick(pool.size());
    out.push_back(pool[pick]);
    // Drawing without putting back keeps the result free of repeats. Asking for 5 from a pool of 3
    // returns all 3, in random order.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return out;
}

std::vector<ItemM3*> FieldBoardM3::GetItemsByColor(int color) const {
  std::vector<ItemM3*> items = GetItems(false, nullptr, true);
  std::erase_if(items, [color](const ItemM3* item) { return item->color() != color; });
  return items;
}

std::vector<ItemM3*> FieldBoardM3::GetAllExtaItems() const {
  // Called with the defaults, so items already being destroyed are included, unlike in
  // GetItemsByColor.
  std::vector<ItemM3*> items = GetItems();
  std::erase_if(items, [](const ItemM3* item) { return item->currentType == ItemsTypesM3::NONE || !item->Combinable; });
  return items;
}

std::vector<SquareM3*> FieldBoardM3::GetEmptySquares() const {
  std::vector<SquareM3*> out;
  for (SquareM3* square : GetSquares()) {
    if (!square->IsFree() || square->Item() || square->IsHaveSolidAbove()) continue;
    const SquareM3* feed = square->enterSquare.get();
    // The square's own flag is tested first because the walk behind enterSquare starts one square
    // upstream. That walk ends at a plain head when it meets no enter point, so the feed's flag
    // must be tested too.
    const bool fed = square->isEnterPoint || (square->linkedEnterSquare && feed && feed->isEnterPoint);
    if (fed || square->IsItemAbove()) out.push_back(square);
  }
  return out;
}

// Items placed by the level change colour here as well, unlike in ChangeFoundCombines.
void FieldBoardM3::RegenItems() const {
  for (SquareM3* square : GetSquares()) {
    ItemM3* item = square->Item();
    if (square->IsNone() || !square->CanGoInto() || square->IsHaveSolidAbove() || !item ||
        item->currentType != ItemsTypesM3::NONE || !item->colorableComponent) {
      continue;
    }
    item->colorableComponent->RandomizeColor();
  }
}

std::vector<ItemM3*> FieldBoardM3::GetLonelyItemsOrCage() const {
  std::vector<ItemM3*> items;
  for (SquareM3* square : GetSquares()) {
    ItemM3* item = square->Item();
    // Items are not checked for repeats, so one held by two such squares would be listed twice.
    if (item && (square->GetAllNeghborsCross().empty() || !square->CanGoOut())) items.push_back(item);
  }
  return items;
}

std::vector<TargetComponent*> FieldBoardM3::GetTargetObjects() const {
  std::vector<TargetComponent*> marks = engine::FindObjectsOfType<TargetComponent>();
  // A mark on neither an item nor a square leaves board null and is dropped. When an object has
  // both, the square decides.
  std::erase_if(marks, [this](TargetComponent* mark) {
    const FieldBoardM3* board = nullptr;
    if (auto* item = mark->GetComponent<ItemM3>()) board = item->field.get();
    if (auto* square = mark->GetComponent<SquareM3>()) board = square->field.get();
    return board != this;
  });
  return marks;
}

void FieldBoardM3::DestroyItemsAround(SquareM3* square, ItemM3* item1) {
  if (!square) return;
  // Squares past the edge are left out rather than clamped, so an edge square takes one hit.
  std::vector<engine::WeakRef<SquareM3>> block;
  // The block is collected before anything is destroyed. A corner square gives 4 squares, an inner
  // one 9.
  for (SquareM3* around : SquaresAt(*this, SquaresAround({square->col, square->row}, ExtentOf(*this))))
    block.emplace_back(around);
  for (const auto& around : block) {
    // Read at its turn: an earlier destroy of this blast may have emptied the square.
    if (!around) continue;
    ItemM3* item = around->Item();
    // item1 itself is spared, but its square takes the hit below like the others, as do squares
    // without an item.
    if (item && item != item1 && (item->Combinable || item->Explodable())) item->DestroyItem(true, true, item1, false);
    around->DestroyBlock(false);
  }
}
