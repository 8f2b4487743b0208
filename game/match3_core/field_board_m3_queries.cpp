#include <algorithm>

#include "engine/time/random.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/icolorable_component.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/square_m3.h"

std::vector<SquareM3*> FieldBoardM3::GetBottomRow() const {
  std::vector<SquareM3*> row;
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
  std::vector<ItemM3*> items = GetItems();
  std::erase_if(items, [](const ItemM3* item) { return item->currentType == ItemsTypesM3::NONE || !item->Combinable; });
  return items;
}

std::vector<SquareM3*> FieldBoardM3::GetEmptySquares() const {
  std::vector<SquareM3*> out;
  for (SquareM3* square : GetSquares()) {
    if (!square->IsFree() || square->Item() || square->IsHaveSolidAbove()) continue;
    const SquareM3* feed = square->enterSquare.get();
    const bool fed = square->isEnterPoint || (square->linkedEnterSquare && feed && feed->isEnterPoint);
    if (fed || square->IsItemAbove()) out.push_back(square);
  }
  return out;
}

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
