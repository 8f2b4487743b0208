// The diaper change's order of swipes: up, left, right, each once.
#include "game/baby_home/care_rooms/diaper_steps.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::SwipeDirection;

// The order is checked in two ways: here each pair of step and swipe stands on its own, while the
// other test feeds each result back in as the next step. A refused swipe gives an empty optional,
// so the caller keeps its step.
TEST(DiaperStepsTest, OnlyTheNextSwipeInOrderMovesOn) {
  const SwipeDirection all[] = {SwipeDirection::Up, SwipeDirection::Down, SwipeDirection::Left, SwipeDirection::Right,
                                SwipeDirection::None};
  const SwipeDirection expected[] = {SwipeDirection::Up, SwipeDirection::Left, SwipeDirection::Right};
  for (int step = DiaperSteps::FIRST_STEP; step <= DiaperSteps::STEPS_DONE; ++step) {
    for (SwipeDirection swipe : all) {
      const std::optional<int> next = DiaperSteps::Next(step, swipe);
      // The step test must come first: at STEPS_DONE there is no entry left in the three-element
      // array to read.
      const bool moves = step < DiaperSteps::STEPS_DONE && swipe == expected[step];
      EXPECT_EQ(next.has_value(), moves) << "step " << step << " swipe " << static_cast<int>(swipe);
      if (moves) {
        EXPECT_EQ(*next, step + 1);
      }
    }
  }
}

TEST(DiaperStepsTest, TheChangeIsDoneAfterThreeSwipesAndTakesNoMore) {
  int step = DiaperSteps::FIRST_STEP;
  // Traced from step 0: Left is refused, Up gives 1, the second Up and Right are refused, Left
  // gives 2, Right gives 3.
  for (SwipeDirection swipe : {SwipeDirection::Left, SwipeDirection::Up, SwipeDirection::Up, SwipeDirection::Right,
                               SwipeDirection::Left, SwipeDirection::Right})
    if (auto next = DiaperSteps::Next(step, swipe)) step = *next;
  EXPECT_EQ(step, DiaperSteps::STEPS_DONE);
  EXPECT_FALSE(DiaperSteps::Next(step, SwipeDirection::Right)) << "a second right swipe gives nothing more";
}

}  // namespace
}  // namespace game
