// The swap of two neighbouring items: ItemM3's drag direction and swap routine.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "game/match3_core/ai_m3.h"
#include "game/match3_core/bonus_areas.h"
#include "game/match3_core/combine_manager.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/item_m3.h"

#include "game/match3_core/ai_m3.h"
#include "game/match3_core/item_movement_rules.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/square_m3.h"
#include "game/match3_core/target.h"
#include "game/match3_core/wait_conditions.h"
#include "game/match3_meta/boost_icon_m3.h"
#include "game/match3_meta/sound_base_m3.h"

namespace {

constexpr float SWAP_SPEED = 5;        // a swap takes 1 / SWAP_SPEED seconds
// Has to stay above ITEM_DEPTH, 0.2, or the dragged item would no longer pass in front of its
// partner.
constexpr float DRAGGED_DEPTH = 0.3f;  // the dragged item travels in front of the other

engine::Vector3 Ahead(SquareM3* square, float depth) {
  const engine::Vector3 p = square->transform()->position();
  return {p.x, p.y, p.z - depth};
}

// Each item is passed with the square it is to hold afterwards. Both directions of the link are
// written together, because the fall code takes an item whose square holds something else for a
// displaced one. Only the links change; the items' positions are left to the animation.
void Exchange(ItemM3* a, SquareM3* aSquare, ItemM3* b, SquareM3* bSquare) {
  aSquare->SetItem(a);
  bSquare->SetItem(b);
  a->square = aSquare;
  b->square = bSquare;
}

// One of the pair went from the board mid-swap (a growing block eats an item at the end of
// a turn): the other goes back to rest on its square and the swap ends there.
bool PairBroken(const engine::WeakRef<ItemM3>& a, const engine::WeakRef<ItemM3>& b) {
  if (a && b) return false;
  // At most one of the two still exists here, so the missing one is skipped.
  for (ItemM3* left : {a.get(), b.get()})
    if (left && left->square) left->transform()->SetPosition(InFront(left->square->transform()->position()));
  if (LevelManagerM3* manager = LevelManagerM3::THIS.get()) manager->SetDragBlocked(false);
  return true;
}

}  // namespace

void ItemM3::ResetDrag() {
  dragThis = false;
  neighborSquare = nullptr;
  switchItem = nullptr;
  switchDirection = {0, 0, 0};
  if (LevelManagerM3* manager = LevelManagerM3::THIS.get()) manager->SetDragBlocked(false);
}

void ItemM3::SwitchDirection(engine::Vector3 delta) {
  // A drag of exactly the least length is still too short. Nothing has been changed yet, so a
  // later call with a longer delta can start the swap.
  if (std::sqrt(delta.x * delta.x + delta.y * delta.y) <= MIN_DRAG_DISTANCE) return;
  // Equal offsets choose no side and keep the neighbour chosen before.
  const SwapDirection chosen = SwapDirectionOf({delta.x, delta.y});
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  // Dragging is blocked before it is known whether a swap is possible, so each refusal below has
  // to go through ResetDrag, or the board would stay blocked.
  if (manager) manager->SetDragBlocked(true);
  if (AIM3* ai = AIM3::THIS.get()) ai->allowShowTip = false;
  switchItem = nullptr;
  switchDirection = {chosen.switchDirection.x, chosen.switchDirection.y, 0};
  if (square) {
    switch (chosen.neighbour) {
      case SwapSide::Left:
        neighborSquare = square->GetNeighborLeft();
        break;
      case SwapSide::Right:
        neighborSquare = square->GetNeighborRight();
        break;
      case SwapSide::Bottom:
        neighborSquare = square->GetNeighborBottom();
        break;
      case SwapSide::Top:
        neighborSquare = square->GetNeighborTop();
        break;
      case SwapSide::None:
        break;
    }
  }
  // Without a neighbour, switchItem keeps the null set above and the next test ends the drag.
  if (neighborSquare) switchItem = neighborSquare->Item();
  if (!switchItem || !manager || !switchItem->square || !switchItem->square->CanGoOut()) {
    ResetDrag();
    return;
  }
  // The routine runs on the level manager, not on this item, so it can outlive the item. That is
  // why Switching holds weak references and tests them after its waits.
  manager->StartRoutine(Switching());
}

// Swaps the squares' contents first, looks for groups on that board, then moves the pictures and
// decides. A refused swap is undone in the same order, links before pictures; an accepted one pays
// for the move, runs the pair's effect and waits for the groups.
engine::Routine ItemM3::Switching() {
  const engine::WeakRef<ItemM3> self(this);
  const engine::WeakRef<ItemM3> other = switchItem;
  const engine::WeakRef<SquareM3> first = square;
  const engine::WeakRef<SquareM3> second = neighborSquare;
  FieldBoardM3* board = field.get();
  if (switchDirection == engine::Vector3(0, 0, 0) || !second || !first || !other || !board) {
    ResetDrag();
    co_return;
  }
  // The links change before anything moves, so that MatchesAround sees the board as it would be
  // after the swap. The groups found here serve the whole routine and are not searched again.
  Exchange(this, second.get(), other.get(), first.get());
  std::vector<Combine> combines2 = MatchesAround(*board, this, other.get());
  const engine::Vector3 startPos = transform()->position();
  // With `back` false the dragged item goes from startPos to the second square as t runs from 0 to
  // 1, and with true it returns. It reads this item and `second` unguarded, so PairBroken must
  // come before each call.
  auto animate = [&](float t, bool back) {
    const engine::Vector3 there = Ahead(second.get(), DRAGGED_DEPTH);
    const engine::Vector3 otherThere = Ahead(second.get(), ITEM_DEPTH);
    if (back) {
      transform()->SetPosition(there + (startPos - there) * t);
      if (other) other->transform()->SetPosition(startPos + (otherThere - startPos) * t);
      return;
    }
    transform()->SetPosition(startPos + (there - startPos) * t);
    const bool multicolor =
        currentType == ItemsTypesM3::MULTICOLOR || (other && other->currentType == ItemsTypesM3::MULTICOLOR);
    if (other && !multicolor) other->transform()->SetPosition(otherThere + (startPos - otherThere) * t);
  };
  for (double start = engine::Time::time();;) {
    if (PairBroken(self, other)) co_return;
    // Progress follows the clock, not the number of steps: 0.1 s gives 0.5, and 0.2 s or more is
    // capped at 1, so a late step still ends exactly on the target.
    const float t = std::min(1.f, static_cast<float>((engine::Time::time() - start) * SWAP_SPEED));
    animate(t, false);
    if (t >= 1) break;
    co_await engine::FixedStep();
  }
  if (PairBroken(self, other) || !first || !second) co_return;

  SwapCheck check;
  // These copies are taken after the movement, and the bonus test further down reads their flags
  // again once the effect has run.
  check.dragged = {currentType, CombinableWithBonus, Combinable};
  check.other = {other->currentType, other->CombinableWithBonus, other->Combinable};
  check.makesMatch = !combines2.empty();
  check.isSwitchBonus = IsSwitchBonus(check.dragged, check.other);
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  const BoostIconM3* armed = manager ? manager->ActivatedBoost() : nullptr;
  check.freeMove = armed && armed->type == BoostType::FreeMove;
  const bool accepted = IsSwapAccepted(check);
  if (!accepted) {
    // The same items with their first squares, which undoes the exchange above before the pictures
    // travel back.
    Exchange(this, first.get(), other.get(), second.get());
    if (SoundBaseM3* sound = SoundBaseM3::Instance.get(); sound && sound->wrongMatch)
      sound->PlayOneShot(sound->wrongMatch);
    for (double start = engine::Time::time();;) {
      if (PairBroken(self, other)) co_return;
      const float t = std::min(1.f, static_cast<float>((engine::Time::time() - start) * SWAP_SPEED));
      animate(t, true);
      if (t >= 1) break;
      co_await engine::FixedStep();
    }
    if (self) ResetDrag();
    co_return;
  }
  // A free move uses up the boost instead: neither the limit nor moveID changes. Otherwise moveID
  // always rises, but the limit drops, say from 12 to 11, only in levels limited by moves.
  if (manager && check.freeMove) {
    manager->SetActivatedBoost(nullptr);
  } else if (manager) {
    if (manager->levelData && manager->levelData->limitType == LIMIT::MOVES) --manager->levelData->limit;
    ++manager->moveID;
  }
  // Read before Check, so that it describes the swap as it was animated, whatever the effect does
  // to the kinds.
  const bool carried = currentType != ItemsTypesM3::MULTICOLOR && other->currentType != ItemsTypesM3::MULTICOLOR;
  BonusesAnimation(this, other.get());
  Check(this, other.get());
  // A multicolour's partner is not carried across by the swap; one that its effect does not
  // take (a bonus just made refuses destroys) would stay beside its square for good.
  if (!carried && other && !other->destroying && other->square)
    other->transform()->SetPosition(InFront(other->square->transform()->position()));
  for (const Combine& combine : combines2) {
    // A group that earns no bonus leaves both next types alone. If both items have the group's
    // colour, the dragged one gets the bonus.
    if (combine.nextType == ItemsTypesM3::NONE) continue;
    // The bonus is made where the player moved.
    if (self && combine.color == color())
      SetNextType(combine.nextType);
    else if (other && combine.color == other->color())
      other->SetNextType(combine.nextType);
  }
  const bool bothBonuses = currentType != ItemsTypesM3::NONE && other->currentType != ItemsTypesM3::NONE &&
                           check.dragged.combinableWithBonus && check.other.combinableWithBonus;
  // Two combinable bonuses skip the search and the wait, as Check has already been given the pair.
  if (!bothBonuses) {
    std::vector<engine::Object*> items;
    for (const Combine& combine : combines2)
      for (ItemM3* item : combine.items) items.push_back(item);
    if (manager) manager->FindMatches();
    Delays delays;
    delays.after = std::make_shared<WaitForSecCustom>();
    const auto groupDone = KeepWaitingOn(std::make_shared<WaitWhileDestroyPipeline>(items, delays));
    // Despite its name, the condition holds for as long as the routine must keep waiting.
    co_await engine::While(groupDone);
  }
  // Comes after the wait, so destroyed groups are taken into account. Either item may be gone by
  // now, so no member is used here.
  Target::CheckBottom();
}
