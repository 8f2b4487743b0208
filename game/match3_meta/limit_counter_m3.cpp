#include "game/match3_meta/limit_counter_m3.h"

#include "game/match3_core/level_manager_m3.h"

void LimitCounterM3::OnEnable() {
  loaded_ = LevelManagerM3::OnLevelLoaded().Add([this] { StartTicking(); });
  StartTicking();
}

void LimitCounterM3::OnDisable() {
  loaded_->Reset();
  ticking_ = false;
}

void LimitCounterM3::StartTicking() {
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  if (ticking_ || !manager || !manager->levelData || manager->levelData->limitType != LIMIT::TIME) return;
  if (manager->gameStatus() == GameStateM3::Map) return;
  ticking_ = true;
  StartRoutine(TimeTick());
}

engine::Routine LimitCounterM3::TimeTick() {
  for (;;) {
    // The first second comes a second after showing: a layout switched on again would
    // otherwise take a second from the player at once.
    co_await engine::Seconds(TICK_SECONDS);
    LevelManagerM3* manager = LevelManagerM3::THIS.get();
    if (!manager || manager->gameStatus() == GameStateM3::Map) break;
    if (manager->gameStatus() == GameStateM3::Playing && manager->levelData) {
      // The clock stops at 0; a blocked input only delays the decision.
      if (manager->levelData->limit > 0) --manager->levelData->limit;
      if (!manager->dragBlocked) manager->CheckWinLose();
    }
  }
  ticking_ = false;
}
