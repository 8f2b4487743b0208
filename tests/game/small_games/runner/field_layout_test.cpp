/*
 * Draws fields from fixed seeds without a scene and checks the planned lines one by one. A layout
 * gets its tuning first, then OnLoadGame, then one NextLine call per line, all on one random
 * source, so a failing seed gives the same field again. Indexes 0 to 9 are the opening: five lines
 * of food, a barrage and four empty lines. The tests of the later rhythm therefore start at index
 * 10 and work out distances from the blockLine and barrage flags.
 */
#include "game/small_games/runner/field_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game::runner {
namespace {

using Kind = FieldItem::Kind;

// `count` lines of a field drawn from `seed` with a chain of `balls`.
std::vector<LinePlan> Field(unsigned seed, int count, int balls, float barProbability = 0) {
  // OnLoadGame and NextLine draw from this one source in turn, so an extra draw in either one
  // changes the lines that come after it.
  engine::RandomSource random(seed);
  FieldLayout layout;
  layout.tuning.barProbability = barProbability;
  layout.OnLoadGame(random);
  std::vector<LinePlan> lines;
  for (int i = 0; i < count; ++i) lines.push_back(layout.NextLine(balls, random));
  return lines;
}

int CountOf(const LinePlan& line, Kind kind) {
  return static_cast<int>(std::count_if(line.items.begin(), line.items.end(), [kind](auto& i) { return i.kind == kind; }));
}

TEST(FieldLayoutTest, TheOpeningHasThreeFoodItemsACappedBarrageAndAnEmptyStretch) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const std::vector<LinePlan> lines = Field(seed, 10, 5);
    int food = 0;
    for (int i = 0; i < 5; ++i) {
      EXPECT_FALSE(lines[i].blockLine) << seed;
      // Comparing with the total item count rejects blocks and bars alike, while a line without
      // items passes as 0 == 0.
      EXPECT_EQ(CountOf(lines[i], Kind::Food), static_cast<int>(lines[i].items.size())) << "food only";
      food += CountOf(lines[i], Kind::Food);
    }
    EXPECT_EQ(food, 3) << seed;
    ASSERT_TRUE(lines[5].barrage) << seed;
    ASSERT_EQ(lines[5].items.size(), 5u) << "a full row";
    // Half of 5 balls is 2 in whole numbers, which leaves 1 and 2 as the block values allowed
    // here.
    for (const FieldItem& block : lines[5].items) {
      EXPECT_EQ(block.kind, Kind::Block);
      EXPECT_TRUE(block.value == 1 || block.value == 2) << "capped at half of 5 balls";
    }
    for (int i = 6; i <= 9; ++i) EXPECT_TRUE(lines[i].items.empty()) << "line " << i << ", seed " << seed;
    EXPECT_TRUE(lines[9].blockLine && !lines[9].barrage) << "the empty stretch ends on a block line";
  }
}

// Half of one ball rounds down to 0, too little for a block of 1, so the barrage line has no
// items.
TEST(FieldLayoutTest, WithOneBallTheOpeningBarrageIsOpen) {
  for (unsigned seed = 1; seed <= 10; ++seed) EXPECT_TRUE(Field(seed, 6, 1)[5].items.empty()) << seed;
}

TEST(FieldLayoutTest, TheRhythmKeepsItsCapsSpacingAndBars) {
  const int balls = 12;
  const std::vector<LinePlan> lines = Field(7, 3000, balls, 0.3f);
  int normalSinceBarrage = -1, intervalsSinceBlockLine = 0, bars = 0;
  for (std::size_t n = 10; n < lines.size(); ++n) {
    const LinePlan& line = lines[n];
    if (!line.blockLine) {
      ++intervalsSinceBlockLine;
      EXPECT_EQ(CountOf(line, Kind::Bar), 0) << "no bar on an interval line";
      EXPECT_EQ(CountOf(line, Kind::Block), 0);
      continue;
    }
    EXPECT_GE(intervalsSinceBlockLine, 1);
    EXPECT_LE(intervalsSinceBlockLine, 3);
    intervalsSinceBlockLine = 0;
    // A bar rises through the interval lines that follow, up to the next block line.
    int following = 0;
    // Counts the interval lines up to the next block line, or up to the end of the sample if that
    // comes first.
    for (std::size_t k = n + 1; k < lines.size() && !lines[k].blockLine; ++k) ++following;
    std::vector<int> blockColumns;
    for (const FieldItem& item : line.items) {
      if (item.kind == Kind::Bar) {
        ++bars;
        EXPECT_LT(item.column, 4) << "never right of the last column";
        // The sum is the index of the next block line. If the sample ends first, the length of the
        // run is unknown and the bar is not compared: with a block line at 2998 and an interval
        // line at 2999, 2998 + 1 + 1 is 3000, which is not below the size.
        if (n + following + 1 < lines.size()) {
          EXPECT_EQ(item.barLines, following) << "line " << n;
        }
      }
      if (item.kind == Kind::Block) blockColumns.push_back(item.column);
    }
    if (line.barrage) {
      EXPECT_EQ(blockColumns.size(), 5u) << "twelve balls leave no weak cell empty";
      // Half of 12 balls is 6, so a block of 6 or less counts as weak. The column of the weak cell
      // is left open, and one such block anywhere in the row is enough.
      const int weak = static_cast<int>(std::count_if(line.items.begin(), line.items.end(),
                                                      [](auto& i) { return i.kind == Kind::Block && i.value <= 6; }));
      EXPECT_GE(weak, 1) << "the weak block is capped at half the balls";
      if (normalSinceBarrage >= 0) {
        EXPECT_GE(normalSinceBarrage, 2);
        EXPECT_LE(normalSinceBarrage, 4);
      }
      normalSinceBarrage = 0;
      continue;
    }
    ++normalSinceBarrage;
    // Each pair is compared, so the order of the items does not matter. Writing a + 1 < size also
    // keeps an empty list from wrapping round, as size - 1 would on an unsigned 0.
    for (std::size_t a = 0; a + 1 < blockColumns.size(); ++a)
      for (std::size_t b = a + 1; b < blockColumns.size(); ++b)
        EXPECT_GT(std::abs(blockColumns[a] - blockColumns[b]), 1) << "blocks side by side on line " << n;
    EXPECT_GE(blockColumns.size(), 1u);
    EXPECT_LE(blockColumns.size(), 3u);
  }
  // Without this, a field that drew hardly any bars would pass the bar checks above with nothing
  // tested.
  EXPECT_GT(bars, 100);
}

TEST(FieldLayoutTest, TheFirstAndLastLinesBetweenBarragesAreCappedAtAQuarter) {
  // A quarter of 8 balls is 2, the highest block value allowed on the lines checked below.
  const std::vector<LinePlan> lines = Field(11, 2000, 8);
  int checked = 0;
  for (std::size_t n = 10; n < lines.size(); ++n) {
    if (!lines[n].blockLine || lines[n].barrage) continue;
    auto previous = n - 1, next = n + 1;
    while (!lines[previous].blockLine) --previous;
    while (next < lines.size() && !lines[next].blockLine) ++next;
    // A line is checked when a barrage is its neighbour on either side. A line between two normal
    // ones is skipped, as is one whose next block line lies beyond the sample.
    if (next >= lines.size() || !(lines[previous].barrage || lines[next].barrage)) continue;
    for (const FieldItem& item : lines[n].items)
      if (item.kind == Kind::Block) {
        EXPECT_LE(item.value, 2) << "line " << n;
      }
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

TEST(FieldLayoutTest, NoBarsWithoutTheirChanceAndNoneInTheOpening) {
  for (const LinePlan& line : Field(3, 1000, 10)) EXPECT_EQ(CountOf(line, Kind::Bar), 0) << line.line;
  // With a chance of 1 the tuning asks for bars throughout, so their absence here comes from the
  // opening itself and not from the draw.
  const std::vector<LinePlan> lines = Field(3, 10, 10, 1);
  for (const LinePlan& line : lines) EXPECT_EQ(CountOf(line, Kind::Bar), 0) << "opening line " << line.line;
}

TEST(FieldLayoutTest, AnOpeningAskingForMoreFoodThanCellsTakesWhatFits) {
  engine::RandomSource random(5);
  FieldLayout layout;
  // Asks for 30 food items on five lines of five cells. Only 25 places exist, so the placing has
  // to stop once the cells are used up.
  layout.tuning.startingPhase = {30, 5};
  layout.OnLoadGame(random);
  EXPECT_EQ(layout.startingPhaseBallCoordinates.size(), 25u);
}

}  // namespace
}  // namespace game::runner
