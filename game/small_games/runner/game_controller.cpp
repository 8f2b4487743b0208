/*
 * Runs the screens around a round: time is held at 0 behind the opening screen until StartGame,
 * and ShowGameOver opens or closes the closing form. Both screens read the best score from the
 * saved preferences.
 */
#include "game/small_games/runner/game_controller.h"

#include <string>

#include "engine/prefs/prefs.h"
#include "engine/time/time.h"
#include "game/baby_home/audio_player.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/small_games/runner/ball_snake.h"
#include "game/small_games/runner/runner_singleton.h"

namespace game::runner {

namespace {

std::string BestScoreText() {
  return "Best Score: " + std::to_string(engine::Prefs::GetInt(BallSnake::PREF_SNAKE_HIGH_SCORE, 0));
}

// Unset references are skipped, so a scene may lack some of the forms.
void Show(const engine::WeakRef<engine::GameObject>& object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

void GameController::Awake() { RegisterFirst(Instance, this); }

void GameController::Start() {
  engine::Time::SetTimeScale(0);
  // Lets OnDestroy restore time only if this controller reached Start and stopped it.
  stopped_time_ = true;
  Show(StartGameUI, true);
  if (textBestScore) textBestScore->gameObject()->SetActive(true);
  Show(formGameOver, false);
  Show(formBackground, false);
  if (textBestScore) textBestScore->text = BestScoreText();
  HideHubLoading();
}

void GameController::StartGame() {
  Show(StartGameUI, false);
  if (textBestScore) textBestScore->gameObject()->SetActive(false);
  engine::Time::SetTimeScale(1);
  if (audioPlayer) audioPlayer->PlayAudioClick();
}

void GameController::ShowGameOver(bool show) {
  Show(formGameOver, show);
  Show(formBackground, show);
  if (!show) return;
  // Read again on opening, so a record saved before this call is shown.
  if (textFormBestScore) textFormBestScore->text = BestScoreText();
  if (formAudio) formAudio->Play();
}

void GameController::OnDestroy() {
  if (stopped_time_) engine::Time::SetTimeScale(1);
}

}  // namespace game::runner
