#pragma once
// The racing screens: the start screen, the race view with speed and score, the pause
// dialog, the game-over screen, the settings panel, and the ways to the car selection,
// the timed-reward box and the share panel. It follows the race through its state
// changes, pays the baby from the score once per race, lights the race while the hub
// is open and takes the player back to the hub.
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/subscription.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "game/small_games/racing/game_state.h"

namespace game {

class PlayerControllerRacing;
class ShareUIControllerRacing;

class UIManagerRacing : public engine::Behaviour {
 public:
  // Names of the controls a player taps.
  static constexpr const char* BUTTON_CLOSE_GAME = "Button_Close_Game";
  static constexpr const char* BUTTON_PLAY = "Button_Play";
  static constexpr const char* BUTTON_RESTART = "Button_Restart";
  static constexpr const char* BUTTON_PAUSE = "Button_Pause";
  static constexpr const char* BUTTON_CONTINUE = "Button_Continue";
  static constexpr const char* BUTTON_LEAVE = "Button_Leave";
  static constexpr const char* BUTTON_SETTINGS = "Button_Settings";
  static constexpr const char* BUTTON_SETTINGS_CLOSE = "Button_Settings_Close";
  static constexpr const char* BUTTON_SOUND_ON = "Button_Sound_On";
  static constexpr const char* BUTTON_SOUND_OFF = "Button_Sound_Off";
  static constexpr const char* BUTTON_MUSIC_ON = "Button_Music_On";
  static constexpr const char* BUTTON_MUSIC_OFF = "Button_Music_Off";
  static constexpr const char* BUTTON_RATE = "Button_Rate";
  static constexpr const char* BUTTON_FACEBOOK = "Button_Facebook";
  static constexpr const char* BUTTON_TWITTER = "Button_Twitter";
  static constexpr const char* BUTTON_CARS = "Button_Cars";
  static constexpr const char* BUTTON_CARS_CLOSE = "Button_Cars_Close";
  static constexpr const char* BUTTON_DAILY_REWARD = "Button_Daily_Reward";
  static constexpr const char* BUTTON_REWARD_CLOSE = "Button_Reward_Close";
  static constexpr const char* BUTTON_SHARE = "Button_Share";
  static constexpr const char* BUTTON_SHARE_CLOSE = "Button_Share_Close";
  static constexpr const char* BUTTON_TUTORIAL_NEXT = "Button_Tutorial_Next";
  static constexpr const char* BUTTON_TUTORIAL_DONE = "Button_Tutorial_Done";
  static constexpr const char* FIRST_TIME_KEY = "firstTimeRacingGame";

  engine::WeakRef<PlayerControllerRacing> playerController;
  engine::WeakRef<engine::GameObject> mainCanvas, characterSelectionUI, header, title;
  engine::WeakRef<engine::Text> score, bestScore, coinText;
  // The board that shows the `score` label (its animator plays "NewScore").
  engine::WeakRef<engine::GameObject> scoreBoard;
  engine::WeakRef<engine::GameObject> newBestScore, playBtn, restartBtn, menuButtons;
  engine::WeakRef<engine::GameObject> dailyRewardBtn, rewardUI;
  engine::WeakRef<engine::Text> dailyRewardBtnText;
  engine::WeakRef<engine::GameObject> settingsUI, soundOnBtn, soundOffBtn, musicOnBtn, musicOffBtn;
  engine::WeakRef<engine::GameObject> tutorial, swipeLR, swipeUp;
  engine::WeakRef<engine::GameObject> velocityBoard, velocityNote;
  engine::WeakRef<engine::Text> velocityText;
  engine::WeakRef<engine::GameObject> pauseBtn, homeBtn, exitUI, milkPanel, pressPlay;
  engine::WeakRef<engine::Text> milkCountText, milkCountTextExit;
  engine::WeakRef<engine::GameObject> shareUI;
  engine::WeakRef<ShareUIControllerRacing> shareUIController;
  // The sky's colour, so the road fades into it; a soft ambient under the sun.
  engine::Color fogColor = engine::Color::Rgb(150, 205, 250);
  engine::Color ambientHDR = engine::Color::Rgb(110, 120, 140);
  engine::Color equatorHDR = engine::Color::Rgb(90, 95, 105);
  engine::Color groundHDR = engine::Color::Rgb(60, 60, 55);

  engine::Vector3 defaultGravity{0, -9.81f, 0};
  engine::WeakRef<engine::Animator> scoreAnimator, dailyRewardAnimator;
  float timeCount = 0;
  float maxSpeed = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void StartGame();
  void RestartGame();
  void EndGame();
  // Offered and honoured only while the race is on.
  void ShowPauseUI();
  void HidePauseUI();
  // Pays the baby (once per race), then goes home.
  void GoHomeFromExit();
  // Stops the music and goes back to the hub.
  void GoHome();
  void QuitGame();
  // Reports the best score to the racing leaderboard and shows it, through the hub.
  void ShowLeaderboardUI();
  void ShowSettingsUI();
  void HideSettingsUI();
  void ToggleSound();
  void ToggleMusic();
  void ShowCharacterSelectionScene();
  void CloseCharacterSelectionScene();
  void ShowDailyRewardBtn();
  void GrabDailyReward();
  void ShowRewardUI(int reward);
  void HideRewardUI();
  void ShowShareUI();
  void HideShareUI();
  void RateApp();
  void OpenTwitterPage();
  void OpenFacebookPage();
  void ButtonClickSound();
  void ShowTutorial();
  void ShowSwipeup();
  void HideTutorial();

  void ShowGameOverUI();
  // The baby's coins for this race's score, paid through the hub once per race.
  void CalculateAndGiveCoinsGameOver();

 private:
  void ResetUI();
  void ShowStartUI();
  void ShowGameUI();
  void EnableFogAndNewLightning();
  void OnGameStateChanged(GameState now);
  engine::Routine ShowGameOverUILater();
  void UpdateSpeed();
  void UpdateLabels();
  void UpdateDailyRewardBtn();
  void UpdateSwitchFaces();

  engine::ResetOnCopy<engine::Subscription> state_changed_, score_updated_;
  bool paid_ = false;
};

}  // namespace game
