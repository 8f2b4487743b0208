#pragma once
// The countdown of a time bomb item: given the board's count while the level is built,
// one less at the end of every turn, never below 0, and shown on the bomb. At 0 the win
// check fails the level.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/reset_on_copy.h"

// The child that shows the count.
inline constexpr const char* TIME_BOMB_LABEL = "Timer";

class ItemTimeBomb : public engine::Behaviour {
 public:
  int startTimer = 5;  // the count given at level preparation
  int timer = 5;       // turns left; at 0 or less the level fails

  void OnEnable() override;
  void OnDisable() override;
  // The count may also be raised from outside (a continue bought), so the label follows
  // it wherever it changes.
  void Update() override;
  void OnTurnEnd() { timer = timer - 1 > 0 ? timer - 1 : 0; }
  void UpdateTimer();

 private:
  engine::ResetOnCopy<engine::Subscription> turnEnd_;
  int shown_ = -1;
};
