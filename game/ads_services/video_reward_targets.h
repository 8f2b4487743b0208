#pragma once
// What the rewarded video pays into. Each game that asks for videos implements these on
// its own components; when none is found, that game is not loaded and the reward is
// dropped. Kept here so the ad layer needs none of the games' headers.
namespace game {

// The line puzzle's game manager, on the object "GameManagerZM" (GameManagerZM).
class HintsRewardTarget {
 public:
  virtual ~HintsRewardTarget() = default;
  // Adds `count` to the hint stock and refreshes the hint counter.
  virtual void GiveHints(int count) = 0;
};

// The match-3 economy of the loaded match-3 scene (InitScriptM3).
class Match3EconomyRewardTarget {
 public:
  virtual ~Match3EconomyRewardTarget() = default;
  // The gems one rewarded video gives (a scene value).
  virtual int RewardedGems() const = 0;
  // Shows the reward popup with the gems picture and adds `amount` to the stored gems.
  virtual void ShowGemsReward(int amount) = 0;
  // Refills the lives to their cap and stores them.
  virtual void RestoreLifes() = 0;
};

// The match-3 menus of the loaded match-3 scene (MenuReferenceM3 with the menus' own
// components).
class Match3MenusRewardTarget {
 public:
  virtual ~Match3MenusRewardTarget() = default;
  // The reward popup with the life picture, switched on.
  virtual void ShowLifeReward() = 0;
  virtual void CloseGemsShop() = 0;
  virtual void CloseLiveShop() = 0;
  // The continue-after-failing popup continues the failed level.
  virtual void GoOnFailed() = 0;
};

// The match-3 bonus wheel, on the object "BonusSpin" (BonusSpinM3).
class BonusSpinRewardTarget {
 public:
  virtual ~BonusSpinRewardTarget() = default;
  // Spins unless a spin is running or stopping.
  virtual void StartSpin() = 0;
};

}  // namespace game
