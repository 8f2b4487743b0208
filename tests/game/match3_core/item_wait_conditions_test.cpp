/*
 * Reads the two board waits against items whose state flags are set by hand, so no real fall or
 * destroy has to be timed. Every test gets its own board of three columns and two rows, stepped
 * once before its items are touched.
 */
#include "game/match3_core/item_wait_conditions.h"

#include <gtest/gtest.h>

#include "game/match3_core/item_m3.h"
#include "game/match3_core/square_m3.h"
#include "tests/game/match3_core/board_fixture.h"

namespace {

class ItemWaits : public testing::Test {
 protected:
  void SetUp() override {
    board = world.Build(FieldFromRows({"v* v* v*", "v v v"}));
    world.rt.Step();
  }
  ItemM3* ItemAt(int col, int row) { return board->GetSquare(col, row)->Item(); }

  BoardWorld world;
  FieldBoardM3* board = nullptr;
};

TEST_F(ItemWaits, FallWaitEndsWhenTheLastFallingItemLandsOrGoes) {
  EXPECT_FALSE(WaitWhileFall(board).KeepWaiting());
  ItemAt(0, 0)->falling = true;
  ItemAt(1, 1)->falling = true;
  WaitWhileFall wait(board);
  EXPECT_TRUE(wait.KeepWaiting());
  ItemAt(0, 0)->falling = false;
  EXPECT_TRUE(wait.KeepWaiting());
  // Its falling flag is still true here, so the wait must skip inactive items or it would never
  // end.
  ItemAt(1, 1)->gameObject()->SetActive(false);  // back in the pool
  EXPECT_FALSE(wait.KeepWaiting());
}

TEST_F(ItemWaits, NothingDestroyingEndsAtOnce) { EXPECT_FALSE(WaitWhileDestroying(board).KeepWaiting()); }

TEST_F(ItemWaits, StalledDestroyIsRequestedAgainAfterASecond) {
  ItemM3* stuck = ItemAt(2, 1);
  // A destroy whose routine began and never finished.
  stuck->destroying = true;
  stuck->destroycoroutineStarted = true;
  auto wait = std::make_shared<WaitWhileDestroying>(board);
  world.rt.Advance(WaitWhileDestroying::RETRY_AFTER / 2);
  EXPECT_TRUE(wait->KeepWaiting());
  EXPECT_TRUE(world.rt.RunUntil([&] { return !wait->KeepWaiting(); }, 3));
  // The wait has to end because the stuck item left its square, not because the wait gave up on
  // it.
  EXPECT_NE(board->GetSquare(2, 1)->Item(), stuck);
}

}  // namespace
