#pragma once
// A thriving block: after a settled turn in which no thriving block was removed, the
// first block with a plain neighbour grows onto it, eating that item; once per move, and
// not within a second of the last growth anywhere.
#include "engine/core/event.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/runtime_value.h"
#include "game/match3_core/square_m3.h"

class ThrivingBlockM3 : public SquareM3 {
 public:
  int lastMoveID = -1;
  // The time of the last growth, shared by all thriving blocks. A time rather than a flag
  // cleared by the grown block's timer: that timer would die with the block and leave
  // every block unable to grow for the rest of the run.
  static inline engine::RuntimeValue<float> lastGrowth{-1000.f};

  static bool blockCreated();
  void OnEnable() override;
  void OnDisable() override;
  void OnTurnEnd();

 private:
  engine::ResetOnCopy<engine::Subscription> turnEnd_;
};
