// The reels' step, the middle-row win and the forced win, without a scene.
#include "game/small_games/slots/slot_rules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(SlotReels, AStepMovesEachReelDownOneCellAndDrawsOnlyIntoTheEntryCells) {
  engine::RandomSource random(11);
  // Cells are stored reel by reel from top to bottom: 3 * reel is the entry cell, the next is the
  // middle and the last is the bottom. The start values above 2 lie outside the range drawn here,
  // so only the entry cells are checked against that range.
  SlotCells cells = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  for (int i = 0; i < 50; ++i) {
    const SlotCells before = cells;
    StepReels(cells, 3, random);
    for (int reel = 0; reel < 3; ++reel) {
      EXPECT_EQ(cells[3 * reel + 2], before[3 * reel + 1]);
      EXPECT_EQ(cells[3 * reel + 1], before[3 * reel]);
      EXPECT_GE(cells[3 * reel], 0);
      EXPECT_LT(cells[3 * reel], 3);
    }
  }
}

TEST(SlotReels, OnlyThreeEqualMiddleCellsWin) {
  // The middle row is made of the indexes 1, 4 and 7, one from each reel.
  EXPECT_TRUE(MiddleRowMatches({0, 5, 0, 1, 5, 1, 2, 5, 2}));
  EXPECT_FALSE(MiddleRowMatches({0, 5, 0, 1, 5, 1, 2, 4, 2})) << "two of three";
  EXPECT_FALSE(MiddleRowMatches({5, 0, 5, 5, 1, 5, 5, 2, 5})) << "the other rows do not count";
  SlotCells cells = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  ShowInMiddleRow(cells, 9);
  // Just those three cells take the symbol, and the six others keep their values.
  EXPECT_EQ(cells, (SlotCells{0, 9, 2, 3, 9, 5, 6, 9, 8}));
}

TEST(SlotReels, AboutOneSpinInTenIsForcedAndAnyOfTheTenSymbolsCanFillTheRow) {
  engine::RandomSource random(5);
  int forced = 0;
  bool tenth = false;
  for (int spin = 0; spin < 10000; ++spin) {
    // An empty result means that the spin is left to chance. Symbol 0 is still a forced win,
    // because the test is for a value being present and not for its number.
    if (auto symbol = ForcedWinSymbol(10, 10, random)) {
      ++forced;
      ASSERT_GE(*symbol, 0);
      ASSERT_LT(*symbol, 10);
      tenth = tenth || *symbol == 9;
    }
  }
  // One in ten of 10000 spins is 1000. The standard deviation is about 30, so the margin of 120 is
  // four times that.
  EXPECT_NEAR(forced, 1000, 120);
  EXPECT_TRUE(tenth);
}

}  // namespace
}  // namespace game
