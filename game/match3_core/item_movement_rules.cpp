/*
 * Settles swaps and diagonal slides from plain values, keeping no state between calls.
 * SwapDirectionOf turns a drag into an axis and a neighbour, and IsSwapAccepted judges the pair.
 * The latter does not work out makesMatch or isSwitchBonus itself, so both must be filled in
 * before the call.
 */
#include "game/match3_core/item_movement_rules.h"

#include <algorithm>
#include <cmath>

SwapDirection SwapDirectionOf(engine::Vector2 delta) {
  SwapDirection result;
  if (std::sqrt(delta.x * delta.x + delta.y * delta.y) <= MIN_DRAG_DISTANCE) return result;
  const float ax = std::fabs(delta.x);
  const float ay = std::fabs(delta.y);
  // A pointer moved from (0, 0) to (0.5, 0.2) gives delta (-0.5, -0.2): x wins, the direction is
  // (-1, 0) and the neighbour is Right.
  if (ax > ay) {
    result.switchDirection.x = delta.x > 0 ? 1.f : -1.f;
    result.neighbour = delta.x > 0 ? SwapSide::Left : SwapSide::Right;
  } else if (ay > ax) {
    result.switchDirection.y = delta.y > 0 ? 1.f : -1.f;
    result.neighbour = delta.y > 0 ? SwapSide::Bottom : SwapSide::Top;
  }
  return result;
}

namespace {

bool Pair(const SwapCheck& s, ItemsTypesM3 a, ItemsTypesM3 b) {
  return (s.dragged.kind == a && s.other.kind == b) || (s.dragged.kind == b && s.other.kind == a);
}

bool IsBonusKind(ItemsTypesM3 kind) {
  return kind != ItemsTypesM3::NONE && kind != ItemsTypesM3::INGREDIENT && kind != ItemsTypesM3::SPIRAL &&
         kind != ItemsTypesM3::TimeBomb;
}

}  // namespace

bool IsSwitchBonus(const SwapItemInfo& a, const SwapItemInfo& b) {
  const bool aMulti = a.kind == ItemsTypesM3::MULTICOLOR;
  const bool bMulti = b.kind == ItemsTypesM3::MULTICOLOR;
  // Tested first, because the next check would turn away a multicolour paired with a plain item.
  if (aMulti || bMulti) return a.combinable || b.combinable || (aMulti && bMulti);
  if (a.kind == ItemsTypesM3::NONE || b.kind == ItemsTypesM3::NONE) return false;
  if (a.kind == ItemsTypesM3::INGREDIENT || b.kind == ItemsTypesM3::INGREDIENT) return false;
  return a.combinable && b.combinable;
}

bool IsSwapAccepted(const SwapCheck& s) {
  const bool multicolor = s.dragged.kind == ItemsTypesM3::MULTICOLOR || s.other.kind == ItemsTypesM3::MULTICOLOR;
  if (!(s.makesMatch || s.isSwitchBonus || s.freeMove || multicolor)) return false;
  // The refusals from here on override the reasons above: even a free move or a match cannot join
  // a multicolour with an ingredient.
  if (Pair(s, ItemsTypesM3::MULTICOLOR, ItemsTypesM3::INGREDIENT)) return false;
  if (Pair(s, ItemsTypesM3::MULTICOLOR, ItemsTypesM3::SPIRAL)) return false;
  if (Pair(s, ItemsTypesM3::TimeBomb, ItemsTypesM3::TimeBomb) && !s.makesMatch) return false;
  if (!s.makesMatch && (IsBonusKind(s.dragged.kind) || IsBonusKind(s.other.kind)) &&
      (!s.dragged.combinableWithBonus || !s.other.combinableWithBonus))
    return false;
  return true;
}

std::array<CellPos, 2> SideFallOffsets(engine::Vector2 direction) {
  constexpr float EPS = 1e-15f;
  float angle = 0;
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  if (length >= EPS) {
    // Unsigned angle to straight down, (0, -1).
    const float cosine = std::clamp(-direction.y / length, -1.f, 1.f);
    angle = std::acos(cosine) * 180.f / static_cast<float>(M_PI);
  }
  // The arccosine gives 90 degrees for both left and right, so directions on the right side are
  // mirrored. A fall to the right, (1, 0), becomes 270 and yields (1, -1) and then (1, 1).
  if (direction.y - direction.x < 0) angle = std::fmod(360.f - angle, 360.f);
  auto turn = [](float x, float y, float degrees) {
    const float r = degrees * static_cast<float>(M_PI) / 180.f;
    // Rounding matters: the rotated values land just beside whole numbers, and truncation could
    // turn 0.9999 into 0.
    return CellPos{static_cast<int>(std::lround(x * std::cos(r) - y * std::sin(r))),
                   static_cast<int>(std::lround(x * std::sin(r) + y * std::cos(r)))};
  };
  return {turn(1, 1, angle), turn(1, 1, angle + 90)};
}
