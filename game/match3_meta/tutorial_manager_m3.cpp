#include "game/match3_meta/tutorial_manager_m3.h"

#include "game/match3_core/level_manager_m3.h"

void TutorialManagerM3::OnEnable() {
  waitForTutorial_ = LevelManagerM3::OnWaitForTutorial().Add([] {
    LevelManagerM3* board = LevelManagerM3::THIS.get();
    if (board && board->gameStatus() == GameStateM3::Tutorial) board->SetGameStatus(GameStateM3::Playing);
  });
}

void TutorialManagerM3::OnDisable() {
  waitForTutorial_->Reset();
}
