/*
 * Shows one of two failure panels and carries out the player's answer. SetFailed and SetBombFailed
 * pick the panel, and IsFail later reads the choice back from which panel is active. Continue and
 * Close both end in AnimAction, which waits, hides the banner and only then changes the game
 * state.
 */
#include "game/match3_meta/pre_failed_m3.h"

#include "engine/ui/image.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/item_time_bomb.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_meta/animation_event_manager_m3.h"

namespace {

void Show(const engine::WeakRef<engine::GameObject>& panel, bool on) {
  if (panel) panel->SetActive(on);
}

void SetState(GameStateM3 state) {
  if (LevelManagerM3* board = LevelManagerM3::THIS.get()) board->SetGameStatus(state);
}

}  // namespace

// Each opening accepts a new answer; without this reset a reused banner would ignore both buttons.
void PreFailedM3::OnEnable() { answered_ = false; }

void PreFailedM3::SetFailed() {
  Show(objects[0], true);
  Show(objects[1], false);
  const LevelData* level = LevelInPlay();
  engine::GameObject* picture = objects[0] ? objects[0]->FindChild("Picture") : nullptr;
  auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
  if (image && level && level->limitType == LIMIT::TIME) image->ShowGlyph(spriteTime);
}

void PreFailedM3::SetBombFailed() {
  Show(objects[1], true);
  Show(objects[0], false);
}

bool PreFailedM3::IsFail() const { return objects[0] && objects[0]->activeSelf(); }

// The extra limit and bomb turns are given at once, while play resumes only after the banner has
// closed. Bombs get their turns on either panel.
void PreFailedM3::Continue() {
  if (!gameObject()->activeInHierarchy() || answered_) return;
  answered_ = true;
  if (IsFail()) ContinueFailed();
  ContinueBomb();
  AnimAction([] { SetState(GameStateM3::Playing); });
}

void PreFailedM3::Close() {
  if (!gameObject()->activeInHierarchy() || answered_) return;
  answered_ = true;
  // Declining a bomb's failure lets every spent bomb burst before the level is lost.
  AnimAction([bomb = !IsFail()] {
    const auto lose = [] { SetState(GameStateM3::GameOver); };
    // When ExplodeSpentBombs returns false, the loss is set here; otherwise it has been handed
    // `lose` to call.
    if (!bomb || !ItemTimeBomb::ExplodeSpentBombs(lose)) lose();
  });
}

void PreFailedM3::ContinueFailed() {
  LevelManagerM3* board = LevelManagerM3::THIS.get();
  if (!board || !board->levelData) return;
  // The level data in play is changed directly, so repeated continues add up.
  board->levelData->limit +=
      board->levelData->limitType == LIMIT::TIME ? board->ExtraFailedSecs : board->ExtraFailedMoves;
}

void PreFailedM3::ContinueBomb() {
  for (ItemTimeBomb* bomb : engine::FindObjectsOfType<ItemTimeBomb>()) {
    // A bomb at 0 goes back to 5, and one at 3 goes to 8.
    bomb->timer += BOMB_EXTRA_TURNS;
    if (auto* item = bomb->GetComponent<ItemM3>()) item->InitItem();
  }
}

void PreFailedM3::AnimAction(std::function<void()> action) { StartRoutine(PlayOut(std::move(action))); }

// The action is taken by value so that it lives in the routine across the wait, after the caller
// has returned.
engine::Routine PreFailedM3::PlayOut(std::function<void()> action) {
  co_await engine::Seconds(AnimationEventManagerM3::OPEN_SECONDS);
  // The action may switch this banner off; it is hidden first, its routine ending here.
  std::function<void()> then = std::move(action);
  gameObject()->SetActive(false);
  then();
}
