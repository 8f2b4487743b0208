/*
 * Checks the swap and side-fall rules as plain functions of their arguments; no board, scene or
 * frame loop is built. Each test walks a local table and puts the running case into the trace, so
 * one wrong row is reported and the rest still run. The rules meet at the end of the bonus swap
 * test, where the answer of IsSwitchBonus becomes the flag that IsSwapAccepted judges.
 */
#include "game/match3_core/item_movement_rules.h"

#include <gtest/gtest.h>

namespace {

// The delta points against the pointer's travel: {0.5, 0.1} is longer along x and positive, so the
// item goes Left. switchDirection keeps the sign of the delta and has length one, here {1, 0}.
TEST(SwapDirection, ItemFollowsThePointerAlongTheLongerAxis) {
  struct Case {
    engine::Vector2 delta;
    SwapSide side;
    engine::Vector2 direction;
  };
  const Case cases[] = {
      {{0.5f, 0.1f}, SwapSide::Left, {1, 0}},    {{-0.5f, 0.2f}, SwapSide::Right, {-1, 0}},
      {{0.1f, 0.4f}, SwapSide::Bottom, {0, 1}},  {{0.f, -0.3f}, SwapSide::Top, {0, -1}},
      {{0.3f, 0.3f}, SwapSide::None, {0, 0}},    // equal offsets choose nothing
      {{0.07f, 0.07f}, SwapSide::None, {0, 0}},  // shorter than the least drag
      {{0.1f, 0.f}, SwapSide::None, {0, 0}},     // exactly the least drag is not enough
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.delta.x << ", " << c.delta.y);
    const SwapDirection d = SwapDirectionOf(c.delta);
    EXPECT_EQ(d.neighbour, c.side);
    EXPECT_EQ(d.switchDirection, c.direction);
  }
}

TEST(SwapAcceptance, TableOfPairs) {
  using K = ItemsTypesM3;
  struct Case {
    const char* name;
    // Filled by position: the two items, whether a match results, whether it is a bonus swap of
    // its own, and whether free move is on.
    SwapCheck swap;
    bool accepted;
  };
  // A match alone does not settle it: an ingredient or a spiral against a multicolour is refused
  // with one. Nor does the bonus flag, since two time bombs carrying it still need a match.
  const Case cases[] = {
      {"plain pair with a match", {{K::NONE}, {K::NONE}, true}, true},
      {"plain pair without a match is undone", {{K::NONE}, {K::NONE}, false}, false},
      {"free move takes a swap without a match", {{K::NONE}, {K::NONE}, false, false, true}, true},
      {"bonus swap of its own", {{K::PACKAGE}, {K::HORIZONTAL_STRIPED}, false, true}, true},
      {"multicolour with a plain item", {{K::MULTICOLOR}, {K::NONE}, false}, true},
      {"multicolour with an ingredient", {{K::MULTICOLOR}, {K::INGREDIENT}, true}, false},
      {"spiral with a multicolour", {{K::SPIRAL}, {K::MULTICOLOR}, true}, false},
      {"two time bombs without a match", {{K::TimeBomb}, {K::TimeBomb}, false, true}, false},
      {"two time bombs with a match", {{K::TimeBomb}, {K::TimeBomb}, true}, true},
      {"bonus with an item that takes no bonus", {{K::PACKAGE}, {K::NONE, false}, false, true}, false},
      {"the same with a match", {{K::PACKAGE}, {K::NONE, false}, true, true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsSwapAccepted(c.swap), c.accepted);
  }
}

TEST(SwapAcceptance, BonusSwapOfItsOwn) {
  using K = ItemsTypesM3;
  struct Case {
    SwapItemInfo a;
    SwapItemInfo b;
    bool bonusSwap;
  };
  const Case cases[] = {
      {{K::VERTICAL_STRIPED}, {K::TimeBomb}, true},   {{K::PACKAGE}, {K::MARMALADE}, true},
      {{K::PACKAGE}, {K::HORIZONTAL_STRIPED}, true},  {{K::PACKAGE}, {K::NONE}, false},
      {{K::PACKAGE}, {K::INGREDIENT}, false},         {{K::PACKAGE}, {K::SPIRAL, false, false}, false},
      {{K::MULTICOLOR}, {K::NONE}, true},             {{K::MULTICOLOR}, {K::INGREDIENT, false, false}, true},
      {{K::MULTICOLOR, true, false}, {K::MULTICOLOR, true, false}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.a.kind) << " with " << EnumName(c.b.kind));
    EXPECT_EQ(IsSwitchBonus(c.a, c.b), c.bonusSwap);
    // The rule must not depend on which of the two items was dragged.
    EXPECT_EQ(IsSwitchBonus(c.b, c.a), c.bonusSwap);
  }
  // A striped item swapped with a time bomb stands without a match.
  EXPECT_TRUE(IsSwapAccepted({{K::VERTICAL_STRIPED}, {K::TimeBomb}, false, IsSwitchBonus({K::VERTICAL_STRIPED}, {K::TimeBomb})}));
}

TEST(SideFall, TriesTheTwoSquaresDiagonallyAheadOfTheFall) {
  struct Case {
    engine::Vector2 direction;
    CellPos first;
    CellPos second;
  };
  const Case cases[] = {
      {{0, -1}, {1, 1}, {-1, 1}},   // down
      {{1, 0}, {1, -1}, {1, 1}},    // right
      {{0, 1}, {-1, -1}, {1, -1}},  // up
      {{-1, 0}, {-1, 1}, {-1, -1}}, // left
      {{0, 0}, {1, 1}, {-1, 1}},    // no direction counts as down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.direction.x << ", " << c.direction.y);
    // The order is part of the rule. Offsets are column then row, with rows growing downwards, and
    // the first is the left-hand square as seen along the fall: falling right gives {1, -1}, one
    // row up.
    const auto offsets = SideFallOffsets(c.direction);
    EXPECT_EQ(offsets[0], c.first);
    EXPECT_EQ(offsets[1], c.second);
  }
}

}  // namespace
