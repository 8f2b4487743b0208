/*
 * Feeds the timer by hand: Run stores the callbacks and the length, and each Update adds its delta
 * to one running count. Crossing the length zeroes that count and stops the timer before Update
 * returns, unless the end action has called Run again.
 */
#include "game/shared/action_timer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ActionTimerTest, FiresOnceWhenTheCountExceedsTheLengthThenStops) {
  ActionTimer timer;
  int ends = 0, updates = 0;
  timer.Run([&] { ++ends; }, [&] { ++updates; }, 1.0f);
  timer.Update(0.5f);
  timer.Update(0.5f);
  EXPECT_EQ(ends, 0) << "equal to the length is not past it";
  timer.Update(0.01f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(timer.isRuning);
  EXPECT_EQ(timer.timer, 0);
  timer.Update(5);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(updates, 3) << "the update action runs on every advance while running, only then";
}

TEST(ActionTimerTest, RunKeepsTheTimeAlreadyCounted) {
  ActionTimer timer;
  int ends = 0;
  timer.Run([&] { ++ends; }, nullptr, 1.0f);
  timer.Update(0.8f);
  timer.isRuning = false;
  timer.Run([&] { ++ends; }, nullptr, 1.0f);
  timer.Update(0.3f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(timer.hasUpdateAction);
}

TEST(ActionTimerTest, TheEndActionMayStartItAgain) {
  ActionTimer timer;
  int ends = 0;
  std::function<void()> again = [&] {
    ++ends;
    timer.Run(again, nullptr, 0.5f);
  };
  timer.Run(again, nullptr, 0.5f);
  // With steps of 0.3 against 0.5, the second step reaches 0.6 and fires, so ten steps give five
  // ends.
  for (int i = 0; i < 10; ++i) timer.Update(0.3f);
  EXPECT_EQ(ends, 5);
  EXPECT_TRUE(timer.isRuning);
}

}  // namespace
}  // namespace game
