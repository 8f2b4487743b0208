/*
 * Checks the functions that turn a bonus, or a swapped pair of items, into the cells it clears or
 * the effect it sets off. They need no running game: a BoardExtent of width, height and an
 * optional test for existing cells describes the board. Where a result is compared with a Cells
 * value its order matters too, since vectors compare element by element.
 */
#include "game/match3_core/bonus_areas.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using Cells = std::vector<CellPos>;

std::set<std::pair<int, int>> AsSet(const Cells& cells) {
  std::set<std::pair<int, int>> set;
  for (CellPos p : cells) set.insert({p.col, p.row});
  return set;
}

TEST(BonusAreas, StripedLineClearsItsRowOrColumnAndSkipsHoles) {
  BoardExtent board{4, 3, [](CellPos p) { return !(p.col == 2 && p.row == 1); }};
  EXPECT_EQ(StripedLine(ItemsTypesM3::HORIZONTAL_STRIPED, {0, 1}, board), (Cells{{0, 1}, {1, 1}, {3, 1}}));
  EXPECT_EQ(StripedLine(ItemsTypesM3::VERTICAL_STRIPED, {3, 1}, board), (Cells{{3, 0}, {3, 1}, {3, 2}}));
}

TEST(BonusAreas, PackageBlockIsThreeByThreeClippedAtTheEdge) {
  // With no cell test given, each cell within the 5 x 5 bounds exists.
  BoardExtent board{5, 5, {}};
  EXPECT_EQ(SquaresAround({2, 2}, board),
            (Cells{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}));
  EXPECT_EQ(SquaresAround({0, 0}, board), (Cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
}

TEST(BonusAreas, StripesCrossIsRowThenColumnEachCellOnce) {
  BoardExtent board{3, 3, {}};
  // Row 2 comes first and whole; column 1 then adds its cells without (1, 2), so 3 + 3 - 1 = 5
  // cells.
  EXPECT_EQ(StripesCross({1, 2}, board), (Cells{{0, 2}, {1, 2}, {2, 2}, {1, 0}, {1, 1}}));
}

TEST(BonusAreas, StripeWithPackageInACornerCoversOnlyExistingLines) {
  BoardExtent board{6, 6, {}};
  std::vector<bool> shows;
  // The cross is centred on the first cell and takes rows and columns -1, 0 and 1, of which -1 is
  // off the board. Two rows and two columns of 6 share 4 cells, which leaves 24 - 4 = 20.
  const Cells cells = StripePackageCross({0, 0}, {1, 0}, board, &shows);
  std::set<std::pair<int, int>> expected;
  for (int i = 0; i < 6; ++i)
    for (int line = 0; line < 2; ++line) {
      expected.insert({i, line});
      expected.insert({line, i});
    }
  EXPECT_EQ(AsSet(cells), expected);
  EXPECT_EQ(cells.size(), expected.size());  // each cell once
  EXPECT_EQ(shows, (std::vector<bool>{true, false, true, false, true}));
}

TEST(BonusAreas, ExplosionRingsRunClockwiseFromAbove) {
  BoardExtent board{9, 9, {}};
  const CellPos c{4, 4};
  EXPECT_EQ(ExplosionRing(c, 1, board),
            (Cells{{4, 3}, {5, 3}, {5, 4}, {5, 5}, {4, 5}, {3, 5}, {3, 4}, {3, 3}}));
  // Ring 2 starts at its top left corner, not above the centre. Its top side takes indices 0 to 4,
  // so index 5 is the first cell down the right side, and the last cell lies just below the start.
  // An unclipped ring n holds 8 * n cells.
  const Cells ring2 = ExplosionRing(c, 2, board);
  ASSERT_EQ(ring2.size(), 16u);
  EXPECT_EQ(ring2.front(), (CellPos{2, 2}));
  EXPECT_EQ(ring2[5], (CellPos{6, 3}));
  EXPECT_EQ(ring2.back(), (CellPos{2, 3}));
  EXPECT_EQ(ExplosionRing(c, 3, board).size(), 24u);
  EXPECT_EQ(ExplosionRing({0, 0}, 1, board), (Cells{{1, 0}, {1, 1}, {0, 1}}));
}

struct PairCase {
  ItemsTypesM3 dragged;
  ItemsTypesM3 other;
  SwapEffect effect;
};

TEST(BonusAreas, EverySwappedPairSetsOffItsEffectWhicheverWasDragged) {
  using K = ItemsTypesM3;
  const PairCase cases[] = {
      {K::NONE, K::NONE, SwapEffect::None},
      {K::NONE, K::HORIZONTAL_STRIPED, SwapEffect::None},
      {K::NONE, K::PACKAGE, SwapEffect::None},
      {K::HORIZONTAL_STRIPED, K::VERTICAL_STRIPED, SwapEffect::StripesCross},
      {K::VERTICAL_STRIPED, K::VERTICAL_STRIPED, SwapEffect::StripesCross},
      {K::HORIZONTAL_STRIPED, K::PACKAGE, SwapEffect::StripePackage},
      {K::PACKAGE, K::PACKAGE, SwapEffect::TwoPackages},
      {K::VERTICAL_STRIPED, K::MARMALADE, SwapEffect::MarmaladeDecides},
      {K::PACKAGE, K::MARMALADE, SwapEffect::MarmaladeDecides},
      {K::MULTICOLOR, K::PACKAGE, SwapEffect::MulticolorDecides},
      {K::MULTICOLOR, K::NONE, SwapEffect::MulticolorDecides},
  };
  for (const PairCase& c : cases) {
    // The trace number holds both kinds, so a failure tells which pair of the table it came from.
    SCOPED_TRACE(static_cast<int>(c.dragged) * 10 + static_cast<int>(c.other));
    EXPECT_EQ(SwapEffectOf(c.dragged, c.other), c.effect);
    EXPECT_EQ(SwapEffectOf(c.other, c.dragged), c.effect);
  }
}

}  // namespace
