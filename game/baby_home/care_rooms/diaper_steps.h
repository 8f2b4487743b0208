#pragma once
// The diaper change as plain data: three swipes in order (up, left, right); a swipe in
// any other direction, or out of order, changes nothing. After the third the change is
// done and no swipe does anything more.
#include <optional>

#include "engine/input/input.h"

namespace game {

struct DiaperSteps {
  static constexpr int NO_STEP = -1;
  // Waiting for the first swipe.
  static constexpr int FIRST_STEP = 0;
  // The third swipe is taken: the diaper is on.
  static constexpr int STEPS_DONE = 3;

  // The step that `swipe` leads to from `step`, or nothing when it is ignored.
  static std::optional<int> Next(int step, engine::SwipeDirection swipe);
};

}  // namespace game
