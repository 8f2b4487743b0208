/*
 * Checks the rules that furnish the road on plain values, without a scene or a runtime. A tile's
 * spots go into the car draw, the car's spot then limits the gold draw, and its lane limits the
 * next tile's car. Both draws give an index into the spots, or nothing when no spot fits. Fixed
 * seeds make every run repeat the same draws.
 */
#include "game/small_games/racing/road_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::road_rules {
namespace {

using engine::Vector3;

std::vector<Vector3> Lanes(float z = 0) { return {{-8, 1, z}, {-4, 1, z}, {0, 1, z}, {4, 1, z}, {8, 1, z}}; }

TEST(RoadRulesTest, ConsecutiveCarsNeverShareALaneAndGoldNeverLiesOnTheCarsSpot) {
  engine::RandomSource random(99);
  // Lane 0 counts as taken before the first tile, so the first car can't stand in the middle.
  float previousX = 0;
  std::vector<int> used(5, 0);
  for (int tile = 0; tile < 500; ++tile) {
    const std::vector<Vector3> spots = Lanes(30.0f * tile);
    const auto car = PickCarSpot(spots, previousX, random);
    ASSERT_TRUE(car);
    EXPECT_NE(spots[*car].x, previousX) << "tile " << tile;
    previousX = spots[*car].x;
    ++used[*car];
    const auto gold = PickGoldSpot(spots, spots[*car], random);
    ASSERT_TRUE(gold);
    EXPECT_NE(*gold, *car) << "tile " << tile;
  }
  // 500 cars over five lanes make about 100 each, so 60 leaves room for chance.
  for (int count : used) EXPECT_GT(count, 60) << "every lane is drawn";
}

TEST(RoadRulesTest, ATileWithoutASpotToSpareGetsNoCarOrGoldInsteadOfDrawingForEver) {
  engine::RandomSource random(1);
  // Every spot in the last car's lane: the draw as first written never ends.
  const std::vector<Vector3> oneLane = {{4, 1, 0}, {4, 1, 10}};
  EXPECT_FALSE(PickCarSpot(oneLane, 4, random));
  EXPECT_EQ(PickCarSpot(oneLane, 0, random).has_value(), true);
  const std::vector<Vector3> single = {{4, 1, 0}};
  EXPECT_FALSE(PickGoldSpot(single, {4, 1, 0}, random));
  EXPECT_FALSE(PickCarSpot({}, 0, random));
  EXPECT_FALSE(PickGoldSpot({}, {0, 0, 0}, random));
}

TEST(RoadRulesTest, EveryThirdTileGetsALampOnAlternatingSidesTheFirstOnTheLeft) {
  float counter = 0;
  int turn = 1;
  std::vector<int> sides;
  // counter and turn carry the rhythm from one call to the next.
  for (int i = 0; i < 12; ++i) sides.push_back(NextLampSide(counter, turn));
  EXPECT_EQ(sides, (std::vector<int>{0, 0, -1, 0, 0, 1, 0, 0, -1, 0, 0, 1}));
}

TEST(RoadRulesTest, SceneryStandsAtTheAnchorsAndTenAndTwentyFurtherOut) {
  const auto spots = ScenerySpots({-15, 0, 3}, {15, 0, 3});
  const float xs[] = {-15, -25, -35, 15, 25, 35};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(spots[i], Vector3(xs[i], 0, 3)) << i;
}

TEST(RoadRulesTest, TheGoldPoolIsToppedUpToItsCapNeverBeyond) {
  struct Case {
    int inPool, add;
  } cases[] = {{0, 15}, {4, 11}, {15, 0}, {40, 0}};
  // A pool already above the cap, 40 against 15, adds 0 and not -25.
  for (const Case& c : cases) EXPECT_EQ(GoldToAdd(c.inPool, 15), c.add) << c.inPool;
}

}  // namespace
}  // namespace game::road_rules
