/*
 * Runs a game from the menu to the game-over form and keeps its score, clock, level and pay.
 * Scores and misses arrive through the static events of Hoop and TriggerGameOver; starts, ends and
 * level-ups go out through the manager's own. A game ends in EndGame, reached from Update when the
 * clock runs out or from BallMissedGameOver, and the form follows after a wait. Two flags guard
 * these paths: `gameOver` keeps a game from ending twice, `paid_` keeps it from being paid twice.
 */
#include "game/small_games/basketball/game_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "game/baby_home/audio_player.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"
#include "game/small_games/basketball/auto_shoot.h"
#include "game/small_games/basketball/basketball_rules.h"
#include "game/small_games/basketball/hoop.h"
#include "game/small_games/basketball/mouse_drag.h"
#include "game/small_games/basketball/prefs_basketball.h"
#include "game/small_games/basketball/trigger_game_over.h"
#include "platform/services.h"

namespace game::basketball {
namespace {

// An empty reference is skipped here and in Write, so callers can switch or fill parts of the
// scene without checking each one.
void Show(const engine::WeakRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Write(const engine::WeakRef<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

int BestStored() { return engine::Prefs::GetInt(PrefsBasketball::PREF_BASKETBALL_HIGH_SCORE, 0); }

}  // namespace

void GameManager::Awake() {
  instance = this;
  MainGameSettings = SOGameMainSettings::Load();
}

void GameManager::OnEnable() {
  score_changed_ = Hoop::OnScore->Add([this](int points) { OnScoreChange(points); });
  ball_missed_ = TriggerGameOver::OnBallMissed->Add([this] { BallMissedGameOver(); });
}

// Assigning empty subscriptions lets go of the handlers added in OnEnable, so a disabled manager
// no longer reacts to scores or misses.
void GameManager::OnDisable() {
  score_changed_ = engine::Subscription();
  ball_missed_ = engine::Subscription();
}

void GameManager::OnDestroy() {
  // Cleared only while it still points here, so a newer manager that has taken the reference in
  // its Awake keeps it.
  if (instance.get() == this) instance = nullptr;
}

void GameManager::Start() {
  main = ComponentOnObject<Main>(MainPrefs::CLASS_OBJECT);
  HideHubLoading();
  score = 0;
  time = MainGameSettings.timeModeLength;
  scoreToNextLevel = MainGameSettings.ScoreToNextLevel;
  maxDifficulty = MainGameSettings.MaxDifficulty;
  difficultyLevel = 0;
  ShowBestScore();
  ShowMenuLayer(true);
  inStartMenu = true;
  gameOver = false;
  if (mouseDrag) mouseDrag->CanDragTheBasket = true;
}

void GameManager::startGame(const std::string& modus) {
  PlayClick();
  score = 0;
  Write(Score, "0");
  time = MainGameSettings.timeModeLength;
  // The streak lives in the hoop and would otherwise carry over from the last game.
  if (Hoop* hoop = Hoop::instance.get()) hoop->scoreToGive = 1;
  difficultyLevel = 0;
  scoreToNextLevel = MainGameSettings.ScoreToNextLevel;
  gameTypeModus = TagContains(modus, MainGameSettings.TimeModusName) ? GameType::TimeMode : GameType::ScoreMode;
  if (gameTypeModus == GameType::ScoreMode) Write(timeObject, "");
  Show(timePanel, gameTypeModus == GameType::TimeMode);
  // A game that ended while paused leaves its pause behind; each game starts unpaused.
  ClosePause();
  Show(IconBallMissed, false);
  Show(HUDCanvas, true);
  Show(MAINCanvas, false);
  Show(StartMenu, false);
  inStartMenu = false;
  gameOver = false;
  // Lets PayOnce credit again for the new game.
  paid_ = false;
  // Raised after the resets, so listeners find the new game's score, level and flags in place.
  OnGameStart->Raise(gameTypeModus);
  Show(pauseButton, true);
}

void GameManager::Update() {
  // The back key pauses, as the pause button does; the pause form leads home.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && pauseButton && pauseButton->activeInHierarchy())
    PauseGame();
  // The clock stands still whenever the launcher's startShooting is off, and in the score mode it
  // does not run at all.
  if (gameTypeModus != GameType::TimeMode || gameOver || !autoShoot || !autoShoot->startShooting) return;
  if (!inStartMenu) {
    // Written before the frame's time is taken off, so the first reading is the full length, and a
    // time that falls to zero or below ends the game instead of being shown.
    Write(timeObject, TimeText(time));
    time -= engine::Time::deltaTime();
  }
  // In the last 4 seconds the pause button goes away. The back key tests that button above, so it
  // stops pausing too.
  if (time < TIMER_HIDE_PAUSE_BUTTON) Show(pauseButton, false);
  if (time > 0) return;
  // Set before EndGame, so the next frames return early and the end is not repeated.
  gameOver = true;
  Write(timeObject, "");
  EndGame(TIME_OUT_WAIT);
}

void GameManager::OnScoreChange(int points) {
  if (audioBallPoint) audioBallPoint->Play();
  score += points;
  Write(Score, std::to_string(score.value()));
  // One scoring ball raises the level by one at most, even if its points pass more than one
  // threshold.
  if (gameTypeModus == GameType::ScoreMode && score >= scoreToNextLevel) LevelUp();
}

// Each threshold is three times the last. With the default settings the levels come at 10, 30, 90,
// 270 and 810 points; at level 5 the first line returns and the launcher gets no further speed-up.
void GameManager::LevelUp() {
  if (difficultyLevel == maxDifficulty) return;
  scoreToNextLevel *= 3;
  difficultyLevel += 1;
  OnTimeInterVallChanged->Raise(MainGameSettings.increaseSpeedBy);
}

void GameManager::BallMissedGameOver() {
  // A miss costs nothing in the time mode, and balls that land after the end do not end the game
  // again.
  if (gameTypeModus != GameType::ScoreMode || gameOver) return;
  gameOver = true;
  Show(IconBallMissed, true);
  platform::Services::Device().Vibrate();
  EndGame(MISS_WAIT);
}

// Both callers set `gameOver` first, so listeners to OnGameOver already see GameOver() as true.
void GameManager::EndGame(float formDelay) {
  // No pause once the game has ended: the form follows on its own.
  Show(pauseButton, false);
  OnGameOver->Raise();
  StartRoutine(ShowGameOver(formDelay));
}

engine::Routine GameManager::ShowGameOver(float seconds) {
  co_await engine::Seconds(seconds);
  Write(textFormMilkCount, std::to_string(PayOnce()));
  // Stored before the best-score text is written, so a new record appears there at once.
  if (BestStored() < score) engine::Prefs::SetInt(PrefsBasketball::PREF_BASKETBALL_HIGH_SCORE, score);
  Write(textFormScore, "Score: " + std::to_string(score.value()));
  Write(textFormBestScore, "Best Score: " + std::to_string(BestStored()));
  ClosePause();
  ShowMenuLayer(false);
  Show(IconBallMissed, false);
  if (audioSource) audioSource->Play();
}

int GameManager::GetCoinsFormula() const { return CoinsForScore(score); }

// Returns the game's pay whether or not this call credits it, so the form can show the amount
// either way. `paid_` is set only when the coins and XP really go out: a call that finds no Main
// or no character values leaves the pay open for a later one.
int GameManager::PayOnce() {
  const int pay = GetCoinsFormula();
  if (paid_ || pay <= 0 || !main || !main->m_CharacterValues) return pay;
  paid_ = true;
  main->m_CharacterValues->UpdateCoins(pay, true);
  main->m_CharacterValues->UpdateXP(pay);
  return pay;
}

void GameManager::PauseGame() {
  if (gameOver) return;
  if (mouseDrag) mouseDrag->CanDragTheBasket = false;
  if (autoShoot) autoShoot->PauseShootBall();
  Show(PauseForm, true);
  // Shows what the score is worth so far; nothing is credited until the game ends or the player
  // quits from here.
  Write(textFormMilkCountPause, std::to_string(GetCoinsFormula()));
}

void GameManager::UnPauseGame() {
  ClosePause();
  // A game that ended while paused stays ended: its form follows, no launching.
  if (!gameOver && autoShoot) autoShoot->UnPauseShootBall();
}

// Leaves the launcher alone, so that the start and end of a game can use it too; UnPauseGame adds
// the launcher's resume.
void GameManager::ClosePause() {
  if (mouseDrag) mouseDrag->CanDragTheBasket = true;
  Show(PauseForm, false);
}

// Leaving from the pause form skips the game-over form, where the pay is otherwise credited, so it
// is done before going home.
void GameManager::QuitTheGameFromPause() {
  PayOnce();
  QuitGame();
}

void GameManager::QuitGame() {
  PlayClick();
  GoHome(0);
}

void GameManager::ReturnToMainMenu() {
  PlayClick();
  ShowMenuLayer(true);
  ShowBestScore();
  engine::Resources::UnloadUnusedAssets();
}

// The two menu children take opposite values, so showing one always hides the other.
void GameManager::ShowMenuLayer(bool startMenu) {
  Show(HUDCanvas, false);
  Show(MAINCanvas, true);
  Show(StartMenu, startMenu);
  Show(GameOverForm, !startMenu);
}

void GameManager::ShowBestScore() { Write(BestScore, "BEST:" + std::to_string(BestStored())); }

void GameManager::PlayClick() {
  if (audioPlayer) audioPlayer->PlayAudioClick();
}

}  // namespace game::basketball
