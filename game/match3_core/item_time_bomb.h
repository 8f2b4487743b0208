#pragma once
// The countdown of a time bomb item: given the board's count while the level is built,
// one less at the end of every turn, never below 0. At 0 the win check fails the level.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/reset_on_copy.h"

class ItemTimeBomb : public engine::Behaviour {
 public:
  int startTimer = 5;  // the count given at level preparation
  int timer = 5;       // turns left; at 0 or less the level fails

  void OnEnable() override;
  void OnDisable() override;
  void OnTurnEnd() { timer = timer - 1 > 0 ? timer - 1 : 0; }

 private:
  engine::ResetOnCopy<engine::Subscription> turnEnd_;
};
