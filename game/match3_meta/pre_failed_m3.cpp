#include "game/match3_meta/pre_failed_m3.h"

#include "game/match3_core/item_time_bomb.h"
#include "game/match3_core/level_manager_m3.h"

namespace {

void Show(const engine::WeakRef<engine::GameObject>& panel, bool on) {
  if (panel) panel->SetActive(on);
}

}  // namespace

void PreFailedM3::SetFailed() {
  Show(objects[0], true);
  Show(objects[1], false);
}

void PreFailedM3::SetBombFailed() {
  Show(objects[1], true);
  Show(objects[0], false);
}

bool PreFailedM3::IsFail() const { return objects[0] && objects[0]->activeSelf(); }

void PreFailedM3::Continue() {
  if (!gameObject()->activeInHierarchy()) return;
  if (IsFail()) ContinueFailed();
  ContinueBomb();
  AnimAction([] {
    if (LevelManagerM3* board = LevelManagerM3::THIS.get()) board->SetGameStatus(GameStateM3::Playing);
  });
}

void PreFailedM3::Close() {
  if (!gameObject()->activeInHierarchy()) return;
  AnimAction([] {
    if (LevelManagerM3* board = LevelManagerM3::THIS.get()) board->SetGameStatus(GameStateM3::GameOver);
  });
}

void PreFailedM3::ContinueFailed() {
  LevelManagerM3* board = LevelManagerM3::THIS.get();
  if (!board || !board->levelData) return;
  board->levelData->limit +=
      board->levelData->limitType == LIMIT::TIME ? board->ExtraFailedSecs : board->ExtraFailedMoves;
}

void PreFailedM3::ContinueBomb() {
  for (ItemTimeBomb* bomb : engine::FindObjectsOfType<ItemTimeBomb>()) bomb->timer += BOMB_EXTRA_TURNS;
}

void PreFailedM3::AnimAction(const std::function<void()>& action) {
  gameObject()->SetActive(false);
  action();
}
