#pragma once
// The clock of a time-limited level: a second off the limit each second of play. The
// numbers shown are the "Limit" counter's (counter_m3.h).
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/reset_on_copy.h"
#include "engine/routine/routine.h"

class LimitCounterM3 : public engine::Behaviour {
 public:
  static constexpr double TICK_SECONDS = 1;

  // Shown, and at every level loaded while shown: a time limit starts ticking.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartTicking();
  // While the level is played a second is taken off the limit, and the end-of-turn
  // decision made unless a move holds the input; it stops once the map is shown.
  engine::Routine TimeTick();

  engine::ResetOnCopy<engine::Subscription> loaded_;
  bool ticking_ = false;
};
