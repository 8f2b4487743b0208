#include "game/match3_core/item_time_bomb.h"

#include "game/match3_core/level_manager_m3.h"

void ItemTimeBomb::OnEnable() {
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  if (manager && LevelManagerM3::GetGameStatus() == GameStateM3::PrepareGame) {
    if (FieldBoardM3* board = manager->field()) startTimer = timer = board->fieldData.bombTimer;
  }
  turnEnd_ = LevelManagerM3::OnTurnEnd().Add([this] { OnTurnEnd(); });
}

void ItemTimeBomb::OnDisable() { turnEnd_->Reset(); }
