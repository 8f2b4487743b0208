/*
 * Switches the racing screens on and off and keeps their labels current. State changes drive the
 * view: Playing brings up the race view, GameOver brings up the result screen after a delay, and
 * the pause dialog's own methods move between Playing and Paused. Update polls speed, score, coins
 * and the sound switches, while a score event only triggers an animation. A finished race and a
 * race left from the pause dialog share one payment, guarded by paid_. The race, score and sound
 * services are looked up at each use and may be absent.
 */
#include "game/small_games/racing/ui_manager_racing.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/physics.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_settings.h"
#include "engine/time/time.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/game_achievements.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"
#include "game/small_games/racing/coin_manager_racing.h"
#include "game/small_games/racing/game_manager_racing.h"
#include "game/small_games/racing/player_controller_racing.h"
#include "game/small_games/racing/racing_pay.h"
#include "game/small_games/racing/score_manager_racing.h"
#include "game/small_games/racing/set_shown.h"
#include "game/small_games/racing/sound_manager_racing.h"

namespace game {
namespace {

using engine::GameObject;
using Kestrum::ScoreManagerRacing;
using Kestrum::SoundManagerRacing;

GameManagerRacing* Race() { return GameManagerRacing::Instance.get(); }

// False when there is no race, so a caller that got true may use Race() without another check.
bool RaceIs(GameState state) { return Race() && Race()->gameState() == state; }

int RaceScore() {
  ScoreManagerRacing* scores = ScoreManagerRacing::Instance.get();
  return scores ? scores->Score : 0;
}

}  // namespace

void UIManagerRacing::OnEnable() {
  state_changed_ = GameManagerRacing::GameStateChanged->Add([this](GameState now, GameState) { OnGameStateChanged(now); });
  score_updated_ = ScoreManagerRacing::ScoreUpdated->Add([this](int) {
    // Start fills scoreAnimator, so a score event that comes earlier has nothing to animate.
    if (scoreAnimator) scoreAnimator->Play("NewScore", -1, 0);
  });
}

void UIManagerRacing::OnDisable() {
  // Assigning an empty subscription drops the old one; the callbacks capture this and must not
  // outlive the enabled state.
  state_changed_ = engine::Subscription();
  score_updated_ = engine::Subscription();
}

void UIManagerRacing::Start() {
  if (scoreBoard) scoreAnimator = scoreBoard->GetComponent<engine::Animator>();
  if (dailyRewardBtn) dailyRewardAnimator = dailyRewardBtn->GetComponent<engine::Animator>();
  // ResetUI hides what it lists and ShowStartUI then reveals the start screen's share, so the
  // order matters.
  ResetUI();
  ShowStartUI();
  EnableFogAndNewLightning();
  // A race that started before this first frame (a restart) keeps its race view, with
  // the pause button the race manager gave it.
  if (RaceIs(GameState::Playing)) {
    ShowGameUI();
    SetShown(pauseBtn, true);
    SetShown(homeBtn, false);
  }
}

void UIManagerRacing::ResetUI() {
  SetShown(mainCanvas, true);
  // The list holds the addresses of the members, so the loop reads the handles themselves without
  // copying them.
  for (const auto* object : {&characterSelectionUI, &header, &title, &scoreBoard, &newBestScore, &playBtn,
                             &menuButtons, &dailyRewardBtn, &velocityBoard, &settingsUI, &shareUI})
    SetShown(*object, false);
}

void UIManagerRacing::ShowStartUI() {
  // The key is stored as soon as the tutorial is shown, not when it is finished, so leaving
  // halfway still counts as seen.
  if (engine::Prefs::GetInt(FIRST_TIME_KEY, 0) == 0) {
    ShowTutorial();
    engine::Prefs::SetInt(FIRST_TIME_KEY, 1);
  } else {
    HideTutorial();
  }
  SetShown(settingsUI, false);
  SetShown(header, true);
  SetShown(title, false);
  SetShown(playBtn, true);
  SetShown(restartBtn, false);
  SetShown(menuButtons, true);
  SetShown(shareUI, false);
  SetShown(velocityBoard, false);
  SetShown(pressPlay, true);
  SetShown(milkPanel, false);
  SetShown(pauseBtn, false);
  SetShown(homeBtn, true);
  // Once GameCount() is above 0 the start screen no longer offers the reward button;
  // ShowGameOverUI offers it instead.
  if (GameManagerRacing::GameCount() == 0) ShowDailyRewardBtn();
}

void UIManagerRacing::EnableFogAndNewLightning() {
  if (!GameObject::Find(MainPrefs::CLASS_OBJECT)) return;
  engine::RenderSettings::SetFog(true);
  engine::RenderSettings::SetFogColor(fogColor);
  engine::RenderSettings::SetFogDensity(0.011f);
  engine::RenderSettings::SetAmbientSkyColor(ambientHDR);
  engine::RenderSettings::SetAmbientEquatorColor(equatorHDR);
  engine::RenderSettings::SetAmbientGroundColor(groundHDR);
}

void UIManagerRacing::OnGameStateChanged(GameState now) {
  if (now == GameState::GameOver) {
    // No pause between the crash and the game-over screen: it could pay twice and
    // resume a wrecked car.
    SetShown(pauseBtn, false);
    SetShown(exitUI, false);
    StartRoutine(ShowGameOverUILater());
  } else if (now == GameState::Playing) {
    ShowGameUI();
  }
}

// The delay also holds back the payment, because ShowGameOverUI is what calls
// CalculateAndGiveCoinsGameOver.
engine::Routine UIManagerRacing::ShowGameOverUILater() {
  co_await engine::Seconds(1.2);
  ShowGameOverUI();
}

// Every change to Playing runs this, a resume included. It leaves the pause button hidden and the
// home button shown, so a caller that wants the opposite must set them afterwards.
void UIManagerRacing::ShowGameUI() {
  SetShown(header, true);
  SetShown(title, false);
  SetShown(scoreBoard, true);
  for (const auto* object : {&playBtn, &menuButtons, &dailyRewardBtn, &shareUI, &velocityNote})
    SetShown(*object, false);
  SetShown(velocityBoard, true);
  SetShown(homeBtn, true);
  SetShown(pauseBtn, false);
  SetShown(milkPanel, false);
  SetShown(pressPlay, false);
}

void UIManagerRacing::ShowGameOverUI() {
  SetShown(header, true);
  SetShown(title, true);
  SetShown(scoreBoard, true);
  ScoreManagerRacing* scores = ScoreManagerRacing::Instance.get();
  SetShown(newBestScore, scores && scores->HasNewHighScore);
  SetShown(playBtn, false);
  SetShown(restartBtn, true);
  SetShown(menuButtons, true);
  SetShown(settingsUI, false);
  // The board that showed the live speed now shows the highest sampled one, cut to a whole number:
  // 87.9 reads "87". UpdateSpeed does not overwrite it, since it returns unless the race is
  // Playing.
  if (velocityText) velocityText->text = std::to_string(static_cast<int>(maxSpeed));
  SetShown(velocityNote, true);
  SetShown(homeBtn, true);
  SetShown(pauseBtn, false);
  SetShown(milkPanel, true);
  SetShown(pressPlay, false);
  CalculateAndGiveCoinsGameOver();
  ShowDailyRewardBtn();
}

void UIManagerRacing::CalculateAndGiveCoinsGameOver() {
  // Nothing in this class sets paid_ back to false, so one manager object pays at most once,
  // whichever of its two callers comes first.
  if (paid_) return;
  paid_ = true;
  const int coins = racing_pay::CoinsForScore(RaceScore());
  // The label gets the amount even when no CharacterValues is found to receive it.
  if (milkCountText) milkCountText->text = std::to_string(coins);
  if (CharacterValues* baby = FindHubCharacterValues()) {
    baby->UpdateCoins(coins, true);
    baby->UpdateXP(coins);
  }
}

void UIManagerRacing::Update() {
  UpdateSpeed();
  UpdateLabels();
  UpdateDailyRewardBtn();
  UpdateSwitchFaces();
}

void UIManagerRacing::UpdateSpeed() {
  if (!RaceIs(GameState::Playing)) return;
  timeCount += engine::Time::deltaTime();
  // Samples the speed about four times a second instead of every frame. With frames of 0.1 s the
  // count goes 0.1, 0.2, 0.3, so the third frame takes the sample and starts again from zero.
  // maxSpeed is the highest sample; a peak between two samples is missed.
  if (timeCount <= 0.25f) return;
  const float speed = playerController ? playerController->currentSpeed : 0.0f;
  if (velocityText) velocityText->text = std::to_string(static_cast<int>(speed));
  maxSpeed = std::max(maxSpeed, speed);
  timeCount = 0;
}

void UIManagerRacing::UpdateLabels() {
  if (ScoreManagerRacing* scores = ScoreManagerRacing::Instance.get()) {
    if (score) score->text = std::to_string(scores->Score);
    if (bestScore) bestScore->text = std::to_string(scores->HighScore);
  }
  if (Kestrum::CoinManagerRacing* purse = Kestrum::CoinManagerRacing::Instance.get(); purse && coinText)
    coinText->text = std::to_string(purse->Coins());
}

void UIManagerRacing::UpdateSwitchFaces() {
  SoundManagerRacing* sounds = SoundManagerRacing::Instance.get();
  // The faces matter only while the panel is visible, so the switches are not read otherwise.
  if (!sounds || !settingsUI || !settingsUI->activeInHierarchy()) return;
  const bool soundOff = sounds->IsSoundOff();
  const bool musicOff = sounds->IsMusicOff();
  SetShown(soundOnBtn, !soundOff);
  SetShown(soundOffBtn, soundOff);
  SetShown(musicOnBtn, !musicOff);
  SetShown(musicOffBtn, musicOff);
}

void UIManagerRacing::StartGame() {
  if (GameManagerRacing* race = Race()) race->StartGame();
}

void UIManagerRacing::RestartGame() {
  if (GameManagerRacing* race = Race()) race->RestartGame(0.2f);
}

void UIManagerRacing::EndGame() {
  if (GameManagerRacing* race = Race()) race->GameOver();
}

void UIManagerRacing::ShowPauseUI() {
  if (!RaceIs(GameState::Playing)) return;
  SetShown(exitUI, true);
  // Shows what leaving now would pay; the payment itself waits for GoHomeFromExit.
  if (milkCountTextExit) milkCountTextExit->text = racing_pay::CoinsTextForExit(RaceScore());
  // OnGameStateChanged does nothing for Paused, so the race view stays up behind the dialog.
  Race()->SetGameState(GameState::Paused);
}

void UIManagerRacing::HidePauseUI() {
  SetShown(exitUI, false);
  // The dialog closes in any state, but only a paused race resumes; a race already over stays
  // over.
  if (!RaceIs(GameState::Paused)) return;
  GameManagerRacing* race = Race();
  race->SetGameState(GameState::Playing);
  race->StartCaroutineCountScore();
  // These two come after the change to Playing, because ShowGameUI sets both buttons the other way
  // round.
  SetShown(pauseBtn, true);
  SetShown(homeBtn, false);
}

void UIManagerRacing::GoHomeFromExit() {
  // Pays before leaving, since this way out skips the game-over screen.
  CalculateAndGiveCoinsGameOver();
  GoHome();
}

void UIManagerRacing::GoHome() {
  if (SoundManagerRacing* sounds = SoundManagerRacing::Instance.get()) sounds->StopMusic();
  QuitGame();
}

void UIManagerRacing::QuitGame() {
  if (!GameObject::Find(MainPrefs::CLASS_OBJECT)) return;
  // Gravity belongs to the whole physics world, not to this game, so it is put back before the hub
  // takes over.
  engine::Physics::SetGravity(defaultGravity);
  // The qualifier is needed: a plain GoHome would find the member function, which takes no
  // argument.
  game::GoHome(0);
}

void UIManagerRacing::ShowLeaderboardUI() {
  GameObject* hub = GameObject::Find(MainPrefs::CLASS_OBJECT);
  Main* main = hub ? hub->GetComponent<Main>() : nullptr;
  GameAchievements* achievements = main ? main->m_GameAchievements.get() : nullptr;
  ScoreManagerRacing* scores = ScoreManagerRacing::Instance.get();
  if (!achievements || !scores) return;
  // The score is reported before the board is opened.
  achievements->ReportScore(scores->HighScore, GameAchievements::LEADERBOARD_RACING_RANKING());
  achievements->ShowLeaderboard(GameAchievements::LEADERBOARD_RACING_RANKING());
}

// Without the namespace this would call itself without end.
void UIManagerRacing::ButtonClickSound() { Kestrum::ButtonClickSound(); }

void UIManagerRacing::ShowTutorial() {
  SetShown(tutorial, true);
  SetShown(swipeLR, true);
  SetShown(swipeUp, false);
}

void UIManagerRacing::ShowSwipeup() {
  SetShown(swipeLR, false);
  SetShown(swipeUp, true);
}

void UIManagerRacing::HideTutorial() { SetShown(tutorial, false); }

}  // namespace game
