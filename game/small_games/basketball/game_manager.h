#pragma once
// The basketball game's manager: the menu, the time and score modes, the countdown,
// levels that speed up the launcher and bring special balls, pause, game over with the
// best score, and the pay to the baby (once per game, at game over or on quitting from
// the pause form).
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/runtime_value.h"
#include "engine/core/subscription.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "game/small_games/basketball/game_type.h"
#include "game/small_games/basketball/so_game_main_settings.h"

namespace game {
class AudioPlayer;
class Main;
}  // namespace game

namespace game::basketball {

class AutoShoot;
class MouseDrag;

class GameManager : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<GameManager> instance;
  static inline engine::RuntimeValue<bool> inStartMenu{true};
  static inline engine::RuntimeValue<int> score{0};
  static inline engine::RuntimeValue<engine::Event<>> OnGameOver;
  static inline engine::RuntimeValue<engine::Event<GameType>> OnGameStart;
  static inline engine::RuntimeValue<engine::Event<float>> OnTimeInterVallChanged;

  static constexpr float TIMER_HIDE_PAUSE_BUTTON = 4.0f;
  // The waits between the end of a game and its form: a time-out, a miss.
  static constexpr float TIME_OUT_WAIT = 3;
  static constexpr float MISS_WAIT = 2;

  // Scene values.
  engine::WeakRef<engine::AudioSource> audioSource, audioBallSpawn, audioBallPoint;
  engine::WeakRef<AudioPlayer> audioPlayer;
  engine::WeakRef<engine::GameObject> MAINCanvas, StartMenu, GameOverForm, HUDCanvas, pauseButton, PauseForm,
      IconBallMissed;
  // The card that holds `timeObject`, shown in the time mode only.
  engine::WeakRef<engine::GameObject> timePanel;
  engine::WeakRef<engine::Text> Score, BestScore, timeObject, textFormScore, textFormBestScore, textFormMilkCount,
      textFormMilkCountPause;
  engine::WeakRef<AutoShoot> autoShoot;
  engine::WeakRef<MouseDrag> mouseDrag;
  int difficultyLevel = 0;

  SOGameMainSettings MainGameSettings;
  GameType gameTypeModus = GameType::TimeMode;
  float time = 60;  // seconds left in the time mode
  engine::WeakRef<Main> main;
  int scoreToNextLevel = 10;
  int maxDifficulty = 5;

  bool GameOver() const { return gameOver; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  // Bound to the controls.
  void startGame(const std::string& modus);
  void PauseGame();
  void UnPauseGame();
  void QuitTheGameFromPause();
  void QuitGame();
  void ReturnToMainMenu();

  void OnScoreChange(int points);
  void BallMissedGameOver();
  void LevelUp();
  int GetCoinsFormula() const;

 private:
  void EndGame(float formDelay);
  engine::Routine ShowGameOver(float seconds);
  // Credits this game's pay to the baby, at most once per game.
  int PayOnce();
  // The menu layer with the start menu, or with the game-over form.
  void ShowMenuLayer(bool startMenu);
  void ShowBestScore();
  void ClosePause();
  void PlayClick();

  bool gameOver = false;
  bool paid_ = false;
  engine::ResetOnCopy<engine::Subscription> score_changed_, ball_missed_;
};

}  // namespace game::basketball
