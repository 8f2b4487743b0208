/*
 * Drives the destroy of a bonus that leaves through flying pieces. Destroy launches them once
 * through CreateMarmalade, whose routine WaitForReachTarget waits until no piece is active and
 * then removes the item. The flag destroyStarted blocks a second launch and lets DestroyUnderWay
 * tell a real flight from pieces that are merely active after InitItem. InitItem has to run before
 * each reuse, to clear the flags and switch the pieces back on.
 */
#include "game/match3_core/item_marmalade.h"

#include "game/match3_core/bonus_areas.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/marmalade_fly.h"
#include "game/match3_core/square_m3.h"

namespace {

bool OnJelly(const ItemM3* item) { return item && item->square && item->square->type == SquareTypesM3::JellyBlock; }

}  // namespace

void ItemMarmalade::Destroy(ItemM3* item1, ItemM3* item2) {
  // A wire block takes the hit in place of the item: the destroy is called off and no piece is
  // launched.
  if (square && square->type == SquareTypesM3::WireBlock) {
    square->DestroyBlock(false);
    StopDestroy();
    return;
  }
  (item1 ? item1 : this)->destroying = true;
  const ItemsTypesM3 t = item2 ? item2->currentType : ItemsTypesM3::NONE;
  if (!noMarmaladeLaunch && !destroyStarted) {
    destroyStarted = true;
    CreateMarmalade(t);
  }
  // A marmalade partner is destroyed with no partner of its own, so it launches its pieces as
  // plain ones and the call does not come back here.
  if (t == ItemsTypesM3::MARMALADE) {
    if (IItemInterface* second = item2->GetTopItemInterface()) second->Destroy(item2, nullptr);
  } else if (item2 && item2->Combinable) {
    item2->DestroyItem(false, true, nullptr, false);
  } else if (t == ItemsTypesM3::MULTICOLOR) {
    item2->DestroyBehaviour();
  } else if (noMarmaladeLaunch) {
    // Without a launch no routine is waiting to remove the item, so it is removed at once.
    DestroyBehaviour();
  }
  if (square) square->DestroyBlock(false);
}

void ItemMarmalade::Check(ItemM3* item1, ItemM3* item2) {
  if (item2 && item2->currentType == ItemsTypesM3::MULTICOLOR) {
    item2->Check(item2, item1);
  } else if (item2 && item2->currentType != ItemsTypesM3::NONE) {
    Destroy(item1, item2);
  }
  if (LevelManagerM3* manager = LevelManagerM3::THIS.get()) manager->FindMatches();
}

void ItemMarmalade::CreateMarmalade(ItemsTypesM3 t) {
  // Only a striped or package partner gives the pieces a kind to make, and each launch
  // starts without one: a kind left from an earlier life of the pooled pieces, or a time
  // bomb or spiral partner, would make targets no swap asked for.
  const bool bonus = IsStriped(t) || t == ItemsTypesM3::PACKAGE;
  const LevelManagerM3* manager = LevelManagerM3::THIS.get();
  const bool jelly = OnJelly(this) || (manager && OnJelly(manager->lastSwitchedItem.get()));
  for (const auto& piece : marmalades) {
    if (!piece) continue;
    piece->targets = itemForEditor ? itemForEditor->TargetMarmaladePositions : std::vector<glm::ivec2>{};
    piece->nextItemType = bonus ? t : ItemsTypesM3::NONE;
    if (jelly) piece->setJelly = true;
    piece->SetDirection();
    piece->StartFly();
  }
  StartRoutine(WaitForReachTarget());
}

bool ItemMarmalade::PiecesFlying() const {
  for (const auto& piece : marmalades)
    if (piece && piece->gameObject()->activeSelf()) return true;
  return false;
}

bool ItemMarmalade::DestroyUnderWay() const { return destroyStarted && PiecesFlying(); }

engine::Routine ItemMarmalade::WaitForReachTarget() {
  const auto flying = [this] { return PiecesFlying(); };
  co_await engine::While(flying);
  DestroyBehaviour();
}

void ItemMarmalade::InitItem() {
  destroyStarted = noMarmaladeLaunch = false;
  for (const auto& piece : marmalades)
    if (piece) piece->gameObject()->SetActive(true);
  ItemSimple::InitItem();
}

void ItemMarmalade::OnDisable() {
  // Frees the square only while it still holds this item, so another item that has taken the place
  // is not wiped.
  if (square && square->Item() == this && LevelManagerM3::GetGameStatus() != GameStateM3::RegenLevel) square->SetItem(nullptr);
  ItemSimple::OnDisable();
}
