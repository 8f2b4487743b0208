/*
 * Tries swaps by exchanging the colours of two neighbours, asking the move finder for the groups
 * this makes and putting the colours back. The first group of the wanted kind ends the search and
 * sets the hint. Swaps to the right are tried over the whole board before swaps downwards.
 */
#include "game/match3_core/bonus_item_prediction.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "game/match3_core/ai_m3.h"
#include "game/match3_core/bonus_areas.h"
#include "game/match3_core/combine_manager.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/level_manager_m3.h"

namespace BonusItemPrediction {

std::vector<ItemM3*> IsItemPredicted(ItemsTypesM3 kind) {
  engine::Log::Info("prediction bonus..");
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  FieldBoardM3* field = manager ? manager->field() : nullptr;
  if (!field) return {};
  std::vector<ItemM3*> items = PridictCombines(*field, true, kind);
  return items.empty() ? PridictCombines(*field, false, kind) : items;
}

std::vector<ItemM3*> PridictCombines(FieldBoardM3& field, bool horizontal, ItemsTypesM3 kind) {
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  CombineManager local;
  CombineManager& finder = manager ? manager->CombineManager() : local;
  for (const auto& s : field.squaresArray) {
    ItemM3* a = s ? s->Item() : nullptr;
    if (!a || !a->square) continue;
    SquareM3* next = horizontal ? a->square->GetNeighborRight(true) : a->square->GetNeighborBottom(true);
    ItemM3* b = next ? next->Item() : nullptr;
    if (!b || a->destroying || b->destroying) continue;
    const int colourA = a->color();
    const int colourB = b->color();
    a->SetColor(colourB);
    b->SetColor(colourA);
    std::vector<Combine> found = finder.GetCombines(field);
    // Restored before the groups are looked at, so the return inside the loop can't leave the
    // board changed.
    a->SetColor(colourA);
    b->SetColor(colourB);
    for (Combine& combine : found) {
      if (!GetConditionByType(combine, kind)) continue;
      // During the trial b's place held a's colour, so a group of `colourA` forms around b and a
      // is the item to move there.
      ItemM3* mover = colourA == combine.color ? a : b;
      ItemM3* toward = mover == a ? b : a;
      if (AIM3* ai = AIM3::THIS.get()) {
        ai->TipItem(mover);
        // A unit vector, or zero when both items share a position, which avoids dividing by zero.
        const engine::Vector3 d = toward->transform()->position() - mover->transform()->position();
        const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        ai->vDirection = length > 0.00001f ? d / length : engine::Vector3{0, 0, 0};
      }
      // Both swapped items are added without a check, so one already in the group can appear
      // twice.
      combine.items.push_back(a);
      combine.items.push_back(b);
      return combine.items;
    }
  }
  return {};
}

bool GetConditionByType(const Combine& combine, ItemsTypesM3 kind) {
  return IsStriped(kind) ? IsStriped(combine.nextType) : combine.nextType == kind;
}

}  // namespace BonusItemPrediction
