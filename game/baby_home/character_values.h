#pragma once
// The baby's state: five needs in percent, milk and diapers, the purse, experience and
// level, the look names, the free-card and bonus-room dates and the name. The only keeper
// of these values: every game pays the baby through UpdateCoins and UpdateXP. The needs
// fall while the hub runs and for the time the app was away.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/time/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/baby_home/load_save_prefs.h"

namespace game {

class Main;

class CharacterValues : public engine::Behaviour, public ILoadSavePrefs {
 public:
  static constexpr int MAX_PERCENT = 100;
  static constexpr int MAX_PERCENT_99 = 99;
  static constexpr int MIN_BATHROOM_PERCENT = 9;
  static constexpr int MIN_EAT_FUN_SLEEP_PERCENT = 5;
  static constexpr int MIN_SLEEP_PERCENT_FOR_VIDEO_AD = 50;
  static constexpr int MIN_DIAPER_SMELL_VALUE = 11;
  static constexpr int MIN_DIRTY_VALUE = 13;
  // Running-decay periods, seconds.
  static constexpr float TIMER_DECREASE_EAT = 50.0f;
  static constexpr float TIMER_DECREASE_BATHROOM = 120.0f;
  static constexpr float TIMER_DECREASE_DIAPER = 100.0f;
  static constexpr float TIMER_DECREASE_FUN = 125.0f;
  static constexpr float TIMER_DECREASE_SLEEP = 127.0f;
  static constexpr float TIMER_INCREASE_SLEEP = 16.0f;
  static constexpr float COINS_SPEED = 6.0f;
  static constexpr float FLOAT_MIN = 0.01f;
  static constexpr const char* PATTERN_XP = "{0} xp";
  static constexpr float TIMER_BATH_INCREASE_FRAME_MAX_TIME = 0.2f;

  // Activity buttons, indices into guiButtons.
  static constexpr int BUTTON_NO_BUTTON = -1;
  static constexpr int BUTTON_EAT = 0;
  static constexpr int BUTTON_BATHROOM = 1;
  static constexpr int BUTTON_FUN = 2;
  static constexpr int BUTTON_SLEEP = 3;
  static constexpr int BUTTON_REC = 4;
  static constexpr int BUTTON_GAMES = 5;
  static constexpr int BUTTON_SHOP = 6;

  // Away time is clamped to this many seconds (ten years) before it is divided into whole
  // percents, so a clock far in the past or future cannot overflow an int.
  static constexpr double MAX_SECONDS_AWAY = 10.0 * 365 * 24 * 3600;

  void Initialize(Main* main);
  void LoadPrefsAndCheckStatus();
  void LoadPrefs() override;
  void SavePrefs() override;

  // The only way coins enter or leave the purse; callers check the price first.
  void UpdateCoins(int value, bool increase);
  // The only way experience is added; 100 or more raises the level.
  void UpdateXP(int value);
  void UpdateEatPercent(int value, bool increase);
  void UpdateBathroomPercent(int value, bool increase);
  void UpdateDiaperPercent(int value, bool increase);
  void UpdateFunPercent(int value, bool increase);
  void UpdateSleepPercent(int value, bool increase);
  void UpdateMilkCount(int value, bool increase);
  void UpdateDiaperCount(int value, bool increase);
  void MilkBottleIsFull() { Minus1MilkCount = MAX_PERCENT; }

  // Per-frame steps of the feeding, washing and play activities.
  void UpdateEatEvent();
  void UpdateBathEvent();
  void UpdateBathEventTimerValue();
  void UpdateFunEvent();

  bool CheckForCryDirtyEvents();
  bool CheckDiaperPercent() const { return DiaperPercent <= 10; }
  bool CheckForCryEvent() const;
  bool CheckForDirtyEvent() const { return BathroomPercent < MIN_BATHROOM_PERCENT; }
  bool CheckForMilk();
  bool CheckIfIsHungry();
  int GetLevel() const { return level; }

  void EnableGUIButton(bool enable, int button);
  void EnableGUIButtons(bool enable, int button);
  void CheckForSleepButtonVideoAd();
  void ShowSleepButtonVideoAd(bool show);

  void CheckAndEnableDiaperSmellParticles();
  void StartDiaperSmell();
  void StopDiaperSmell();

  void ResetCardOpenedDateTime();
  void ResetDateTimeInBonusRoom();
  void UpdateTotalDaysNotOpenFreeCard();
  void UpdateTotalSecondsNotEnterInBonusRoom();

  void ResetEatPercent() { UpdateEatPercent(EatPercent, false); }
  void ResetBathroomPercent() { UpdateBathroomPercent(BathroomPercent, false); }
  void ResetFunPercent() { UpdateFunPercent(FunPercent, false); }

  void UpdateGUIEatPercent();
  void UpdateGUIBathroomPercent();
  void UpdateGUIDiaperPercent();
  void UpdateGUIFunPercent();
  void UpdateGUISleepPercent();
  void UpdateGUILevelAndXP();
  void UpdateGUIMilkCount();
  void UpdateGUIDiaperCount();
  void OnEndEditCharacterName();
  void UpdateCharacterName();
  void ShowHintNoMilk();

  void Update() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

  engine::WeakRef<Main> main;

  int EatPercent = 0;
  int BathroomPercent = 0;
  int DiaperPercent = 0;
  int FunPercent = 0;
  int SleepPercent = 0;
  int MilkCount = 0;
  int Minus1MilkCount = 0;
  int DiaperCount = 0;
  int Coins = 0;
  int xpPercent = 0;
  int level = 1;

  std::string LastSelectedEyes, LastSelectedHair, LastSelectedEyesStyle, LastSelectedBody, LastSelectedGender;
  std::string LastBuyedClothesName, LastBuyedWallName, LastBuyedFloorName, LastBuyedSheetName;
  std::string LastBuyedHatName, LastBuyedShadesName, LastSelectedBathName;
  // The baby's name as the name field holds it.
  std::string characterName;

  // Time of the last save, as loaded.
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minutes = 0, Seconds = 0;

  bool SleepStatus = false;
  bool FirstTimeShowHowToPlay = false;
  bool AlreadyRun = false;
  bool IsLoadPrefs = false;

  double TotalSecondsAway = 0;
  double TotalDaysNotOpenFreeCard = 0;
  std::string lastOpenedCardDate;
  double TotalSecondsNotEnterInBonusRoom = 0;
  std::string lastEnteredInBonusRoom;
  engine::TimeSpan mTimeSpan;
  engine::TimeSpan mDaysSpan;

  float timerDecreaseEat = 0, timerDecreaseBathroom = 0, timerDecreaseDiaper = 0;
  float timerDecreaseFun = 0, timerDecreaseSleep = 0, timerIncreaseSleep = 0;
  float timerIncreaseEat = 0, timerEatIncreaseFrameMaxTime = 0.19f;
  float timerIncreaseBath = 0, tempTimerBathIncreaseFrameMaxTime = 1.0f, stepTempTimerBathIncreaseMaxTime = 0.005f;
  float timerIncreaseFun = 0, timerFunIncreaseFrameMaxTime = 0.15f;

  // Shown and target purse of the coin counter (x used).
  engine::Vector3 tempCoins{0, 0, 0};
  engine::Vector3 targetCoins{0, 0, 0};
  bool isCoinsProcessing = false;
  bool isSetProtected = false;

  engine::WeakRef<engine::Text> textEatPercent, textBathroomPercent, textDiaperPercent, textFunPercent, textSleepPercent;
  engine::WeakRef<engine::Text> textLevel, textXP, textMilkCount, textDiapersCount, textCoins;
  // The activity buttons and their pictures, by the BUTTON_ indices.
  std::vector<engine::WeakRef<engine::Button>> guiButtons;
  std::vector<std::shared_ptr<engine::Sprite>> guiButtonsEnabled, guiButtonsDisabled;
  engine::WeakRef<engine::InputField> inputCharacterName;
  engine::WeakRef<engine::Text> textInputName;
  engine::WeakRef<engine::GameObject> objHintNoMilk;
  engine::WeakRef<engine::GameObject> sleepButtonVideoAdObj;
  engine::WeakRef<engine::GameObject> diaperSmellObj;

 private:
  void HadAwayDecreaseValues();
  void DecreaseValues();
  void UpdateCoinsCounter();
  void CheckBackKey();
  void FinishedEatEvent();
  void Remove1MilkBottle();
  // Need change shared by eat, cleanliness, diaper and fun: one experience point when the
  // unclamped sum is a multiple of `xpStep`; returns the clamped value.
  int ChangeNeed(int current, int value, bool increase, int xpStep);
  void DrawCoins();
  engine::Routine IShowHintNoMilk();
};

}  // namespace game
