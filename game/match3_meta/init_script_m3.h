#pragma once
// The match-3 economy object of the loaded match-3 scene. Least form: the lives, gems and
// boost stock the board and the hub's rewarded videos reach today, read from and written
// through to the preference store; the life clock, the first-launch defaults, the saves
// on pause and quit, the reward popup and the map's level popups come with the economy's
// own code.
#include <functional>
#include <string>

#include "engine/core/runtime_value.h"
#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "game/ads_services/video_reward_targets.h"
#include "game/match3_core/boost_type.h"

class InitScriptM3 : public engine::Behaviour, public game::Match3EconomyRewardTarget {
 public:
  static inline engine::RuntimeRef<InitScriptM3> Instance;
  static inline engine::RuntimeValue<int> lifes;          // current lives, stored under "Lifes"
  static inline engine::RuntimeValue<int> Gems;           // gem balance, stored under "Gems"
  static inline engine::RuntimeValue<std::string> DateOfExit;  // the stored exit date text

  int CapOfLife = 5;
  bool losingLifeEveryGame = false;  // when false, a won level gives back its life
  int rewardedGems = 5;              // gems one rewarded video gives

  // Adds lives up to CapOfLife; stores and saves them.
  void AddLife(int count);
  void RestoreLifes() override;
  // Takes lives, never below 0; stores and saves them.
  void SpendLife(int count);
  void AddGems(int count);
  int RewardedGems() const override { return rewardedGems; }
  // The reward popup is the menus' part; the gems are added here.
  void ShowGemsReward(int amount) override { AddGems(amount); }
  // Takes one from the stored stock of the boost, with no lower bound, and saves.
  void SpendBoost(BoostType type);
  // Calls `action` after `seconds` of game time, unless this object is switched off first.
  void delayedCall(float seconds, std::function<void()> action);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine DelayedCall(float seconds, std::function<void()> action);
  void StoreLives();
};
