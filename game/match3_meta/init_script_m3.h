#pragma once
// The match-3 economy of the loaded match-3 scene: lives, gems, the lives' regeneration
// period, boost stock and per-level progress, all in the preference store and written
// through at every change. It gives the first launch its defaults, saves on pause, quit
// and when switched off, and opens the pre-level popup when a map level is chosen.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/runtime_value.h"
#include "engine/core/subscription.h"
#include "engine/core/reset_on_copy.h"
#include "engine/routine/routine.h"
#include "game/ads_services/video_reward_targets.h"
#include "game/match3_core/boost_type.h"

class InitScriptM3 : public engine::Behaviour, public game::Match3EconomyRewardTarget {
 public:
  static inline engine::RuntimeRef<InitScriptM3> Instance;
  static inline engine::RuntimeValue<int> lifes;             // stored under "Lifes"
  static inline engine::RuntimeValue<int> Gems;              // stored under "Gems"
  static inline engine::RuntimeValue<float> RestLifeTimer;   // seconds to the next life
  static inline engine::RuntimeValue<std::string> DateOfExit;  // server date of the last exit
  static inline engine::RuntimeValue<int> openLevel;         // level of the last pre-level popup

  int CapOfLife = 5;
  float TotalTimeForRestLifeHours = 0;
  float TotalTimeForRestLifeMin = 15;
  float TotalTimeForRestLifeSec = 60;
  int FirstGems = 20;
  int rewardedGems = 5;
  bool losingLifeEveryGame = false;  // when false, a won level gives back its life
  int ShowRateEvery = 0;
  engine::WeakRef<engine::GameObject> DailyMenu;

  // Seconds per life: hours, minutes and seconds of the period together (960 by default).
  float LifePeriod() const;

  void AddGems(int count);
  // Plays "cash" and takes the gems; callers test the balance first.
  void SpendGems(int count);
  void SetGems(int count);
  // Takes lives only while there are any.
  void SpendLife(int count);
  void AddLife(int count);
  void RestoreLifes() override;
  // The lives, cut to the cap (and stored) when above it.
  int GetLife();
  void BuyBoost(BoostType boostType, int price, int count);
  void SpendBoost(BoostType boostType);
  int RewardedGems() const override { return rewardedGems; }
  // The reward popup with the coins picture, then the gems.
  void ShowGemsReward(int amount) override;
  // "Level.{0:000}.StarsCount".
  static std::string GetLevelKey(int number);
  void SaveLevelStarsCount(int level, int stars);
  // Stores the level, loads it and shows its pre-level popup.
  static void OpenMenuPlay(int num);
  // The map's level taps and its walk's arrival.
  void OnLevelClicked(int number);
  void OnLevelReached();
  // Calls `action` after `seconds` of game time, unless this object is switched off first.
  void delayedCall(float seconds, std::function<void()> action);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  engine::Routine DelayedCall(float seconds, std::function<void()> action);
  void StoreLives();
  // The exit: the timer (always, or only when running), the lives and the server date.
  void StoreExit(bool timerAlways);

  engine::ResetOnCopy<engine::Subscription> levelSelected_, levelReached_, enterGame_;
};
