#pragma once
// On each match-3 popup and banner: what its buttons and its open animation's events do,
// chosen by the popup object's name ("MenuPlay", "MenuComplete", "PreFailed", ...).
#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "game/match3_core/boost_type.h"

class AnimationEventManagerM3 : public engine::Behaviour {
 public:
  // Length of every popup's open animation, and of the continue offer's closing.
  static constexpr float OPEN_SECONDS = 0.5f;
  // The continue offer's price on "MenuPreGameOver", in gems.
  static constexpr int PRE_GAME_OVER_COST = 12;
  // Steps of the complete popup's score count, and the seconds between its stars.
  static constexpr int SCORE_STEP = 500;
  static constexpr float STAR_SECONDS = 0.5f;

  // End of the open animation.
  void OnFinished();
  void CloseMenu();
  // The popup's main button.
  void Play();
  void BuyGems();
  void BuyLifeShop();
  // The life shop's refill for the gems in the button's "Price" label.
  void BuyLife(engine::GameObject* button);
  // Continue for the board's FailedCost gems; the button takes no second press.
  void BuyFailed(engine::GameObject* button);
  void GoOnFailed();
  void GiveUp();
  void BuyBoost(BoostType boostType, int price, int count, std::function<void()> callback);
  void ShowHintNoCoins();
  void Next();
  // Starts the level again: the scene is loaded again with the restart marker, whose
  // Play spends a life.
  void Again();
  void PlayTutorial();
  void Info();
  void ShowInfo();
  void SwishSound();
  void SoundOff(engine::GameObject* marker);
  void MusicOff(engine::GameObject* marker);
  void ShowGameOver();
  void BackToMap();
  void QuitGame();
  void TargetCheck(bool check, int n);
  // The continue offer's hold: its banner waits for the player's answer.
  void WaitForGiveUp();
  // The video button: the hub's rewarded video of this popup's kind.
  void ShowAds();

  // The continue offer's banner is held open.
  bool held() const { return held_; }

  // The complete popup's stars, one by one, and its score counting up.
  engine::Routine StarRoutine();
  engine::Routine ScoreRoutine();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine OpenAnimation();
  void RefreshVideoButton();

  bool held_ = false;
};

// The button's "Price" label as a whole number; empty when it holds none.
std::optional<int> PriceOf(engine::GameObject* button);
