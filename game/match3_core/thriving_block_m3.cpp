/*
 * Grows one thriving block onto a neighbour at the end of a turn. Every enabled block listens to
 * the turn-end event and decides for itself; they coordinate through the manager's destroyed flag
 * and the shared time of the last growth.
 */
#include "game/match3_core/thriving_block_m3.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/level_manager_m3.h"

namespace {

constexpr float GROWTH_COOLDOWN_SECONDS = 1;

}  // namespace

// A growth at 10.0 s holds all blocks back until 11.0 s.
bool ThrivingBlockM3::blockCreated() { return engine::Time::time() - lastGrowth < GROWTH_COOLDOWN_SECONDS; }

void ThrivingBlockM3::OnEnable() {
  SquareM3::OnEnable();
  turnEnd_ = LevelManagerM3::OnTurnEnd().Add([this] { OnTurnEnd(); });
}

void ThrivingBlockM3::OnDisable() {
  SquareM3::OnDisable();
  turnEnd_->Reset();
  // The manager may already be gone when the scene is taken down.
  if (LevelManagerM3* manager = LevelManagerM3::THIS.get()) manager->thrivingBlockDestroyed = true;
}

void ThrivingBlockM3::OnTurnEnd() {
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  if (!manager || manager->moveID == lastMoveID) return;
  // Noted before the checks below, so a block that is refused now does not try again for the same
  // move.
  lastMoveID = manager->moveID;
  if (manager->thrivingBlockDestroyed || blockCreated()) return;
  SquareM3* home = mainSquare.get();
  if (!home || field.get() != manager->field()) return;
  manager->thrivingBlockDestroyed = false;
  for (SquareM3* q : home->GetAllNeghborsCross()) {
    ItemM3* item = q->Item();
    if (!q->CanGoInto() || q->type != SquareTypesM3::EmptySquare || !item || item->currentType != ItemsTypesM3::NONE)
      continue;
    q->CreateObstacle(SquareTypesM3::ThrivingBlock, 1);
    // The stamp makes blocks called later in this same turn end stop at blockCreated, which keeps
    // growth to one.
    lastGrowth = engine::Time::time();
    // Eaten without score; the slot reads empty once the object is gone, and no refill.
    engine::Destroy(item->gameObject());
    return;
  }
}
