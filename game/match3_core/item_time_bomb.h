#pragma once
// The time bomb: an item with a turn counter shown on it, given the board's count while
// the level is built and one less at the end of every turn, never below 0. At 0 the win
// check fails the level; destroyed in play it bursts and the level goes on.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/reset_on_copy.h"
#include "game/match3_core/item_simple.h"

// The child that shows the count.
inline constexpr const char* TIME_BOMB_LABEL = "Timer";
inline constexpr const char* TIME_BOMB_EXPLOSION = "Effects/BombExplosion";

class ItemTimeBomb : public ItemSimple {
 public:
  int startTimer = 5;  // the count given at level preparation
  int timer = 5;       // turns left; at 0 or less the level fails
  std::string explosion{TIME_BOMB_EXPLOSION};  // effect where the bomb is destroyed
  // Called when the failure animation ends, unless the animation was given its own.
  std::function<void()> OnExlodeAnimationFinished;

  void OnEnable() override;
  void OnDisable() override;
  void InitItem() override;
  // The count may also be set from outside, so the label follows it wherever it changes.
  void Update() override;
  void OnTurnEnd();
  void UpdateTimer();
  // Hit square, sound and burst; the bomb leaves the board without failing the level.
  void Destroy(ItemM3* item1, ItemM3* item2) override;
  // The failure: the moves end, the label goes, and the bomb grows, shakes and bursts.
  void ExlodeAnimation(bool flag, std::function<void()> callback);

  // The declined continue of a bomb failure: every bomb of the board at 0 bursts, and
  // `then` runs when the first of them has. False, with nothing started, when none is at 0.
  static bool ExplodeSpentBombs(std::function<void()> then);

 private:
  engine::ResetOnCopy<engine::Subscription> turnEnd_;
  int shown_ = -1;
};
