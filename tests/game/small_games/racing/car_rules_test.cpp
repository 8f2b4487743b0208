/*
 * Checks the driving decisions of the racing game as plain functions, without a scene: what a
 * released swipe does, when a hit ends the run, which lane a turn leads to and which way traffic
 * swerves. Numbers go in and an action, a lane or a sideways move comes out, so most cases are
 * tables. Traffic also has to look around, which it does through a ray function passed in; here a
 * fake answers from a list of blocked rays and records what was asked. The lanes lie at x = -8,
 * -4, 0, 4 and 8.
 */
#include "game/small_games/racing/car_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace game::car_rules {
namespace {

using engine::Vector3;

// The distances run from the end of the swipe to its start, so a finger moving right gives a
// negative x and a turn of 1. Height counts by size, so up and down both boost. The limits differ
// at equality: 0.09 sideways is not yet a turn, 0.15 in height is already a boost. A pressX of 0
// stands for no press and cancels everything.
TEST(CarRulesTest, AReleaseBoostsTurnsBothOrNothing) {
  struct Case {
    const char* name;
    float x, y, pressX;
    SwipeAction action;
  } cases[] = {
      {"finger moved right", -0.2f, 0, 300, {false, 1}},
      {"finger moved left", 0.2f, 0, 300, {false, -1}},
      {"up", 0, -0.3f, 300, {true, 0}},
      {"down boosts too", 0, 0.3f, 300, {true, 0}},
      {"diagonal", -0.2f, -0.3f, 300, {true, 1}},
      {"a tap", 0.01f, 0.01f, 300, {false, 0}},
      {"sideways exactly at the threshold", -0.09f, 0, 300, {false, 0}},
      {"vertical exactly at the threshold", 0, 0.15f, 300, {true, 0}},
      {"no press recorded", -0.5f, -0.5f, 0, {false, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(ActionForRelease(c.x, c.y, c.pressX, 0.09f, 0.15f), c.action) << c.name;
}

TEST(CarRulesTest, ThresholdsReadAsWholeNumbersCouldNeverBeReachedFractionsCan) {
  // A swipe across the whole screen is a distance of 1.
  EXPECT_EQ(ActionForRelease(-1, -1, 300, 30, 50), SwipeAction{}) << "the thresholds as first written";
  EXPECT_EQ(ActionForRelease(-0.25f, -0.25f, 300, 0.09f, 0.15f), (SwipeAction{true, 1})) << "the shipped fractions";
}

// Either condition is enough, and the speed limit is inclusive: at health 4 a hit at 60 is fatal
// and one at 59.9 is not.
TEST(CarRulesTest, AHitIsFatalWhenHealthIsGoneOrTheCarCruises) {
  struct Case {
    float health, speed;
    bool fatal;
  } cases[] = {{2, 40, false}, {0, 40, true}, {-1, 40, true}, {4, 60, true}, {4, 59.9f, false}, {4, 75, true}};
  for (const auto& c : cases)
    EXPECT_EQ(IsFatalHit(c.health, c.speed, 60), c.fatal) << c.health << " at " << c.speed;
}

// The position is first matched to its nearest lane and then moved one lane: -9.5 counts as -8 and
// goes to -4, while 6.1 counts as 8 and has no lane to its right. At 2, halfway between lanes, it
// counts as 0 and goes to 4.
TEST(CarRulesTest, LaneChangesStepFromTheNearestLaneAndStopAtTheEdges) {
  struct Case {
    float x;
    int direction;
    std::optional<float> lane;
  } cases[] = {{0, 1, 4},  {0, -1, -4},         {4, 1, 8},   {8, 1, std::nullopt}, {-8, -1, std::nullopt},
               {8, -1, 4}, {1.3f, 1, 4},        {2, 1, 4},   {6.1f, 1, std::nullopt}, {-9.5f, 1, -4}};
  for (const auto& c : cases) EXPECT_EQ(LaneAfterTurn(c.x, c.direction), c.lane) << c.x << " " << c.direction;
}

TEST(CarRulesTest, ACarPushedOffItsLaneStillChangesToRealLanes) {
  // Rounded to whole numbers a car at 1.3 would go to 5 and then be refused at 9.
  EXPECT_EQ(LaneAfterTurn(1.3f, 1), 4.0f);
  EXPECT_EQ(LaneAfterTurn(*LaneAfterTurn(1.3f, 1), 1), 8.0f);
}

// A ray oracle that answers from a list of blocked rays: (origin x, origin z, direction).
struct FakeRays {
  // Matched by exact float equality, which works because the lane positions are whole numbers. The
  // height and length of a ray are ignored.
  std::set<std::tuple<float, float, std::string>> blocked;
  std::vector<std::string> asked;
  static std::string Name(const Vector3& d) {
    return d.x > 0 ? "+x" : d.x < 0 ? "-x" : d.z > 0 ? "+z" : "-z";
  }
  RayHit oracle() {
    // The returned function holds a pointer to this object, so the FakeRays must outlive it.
    return [this](const Vector3& o, const Vector3& d, float) {
      asked.push_back(Name(d));
      return blocked.count({o.x, o.z, Name(d)}) > 0;
    };
  }
};

// In the middle the draw picks a side when both are free: 0.7 goes left, 0.5 goes right. A blocked
// side leaves the other one. The target lane is then probed ahead and behind, and if it is busy
// the car stays, with no second try on the other side.
TEST(CarRulesTest, TrafficSwervesToAFreeSideAndStaysWhenThePickedSideIsBusy) {
  struct Case {
    const char* name;
    float x;
    float v;
    std::set<std::tuple<float, float, std::string>> blocked;
    float move;
  } cases[] = {
      {"middle, both free, high draw goes left", 0, 0.7f, {}, -4},
      {"middle, both free, 0.5 goes right", 0, 0.5f, {}, 4},
      {"middle, right side blocked", 0, 0.1f, {{0, 0, "+x"}}, -4},
      {"middle, left side blocked", 0, 0.9f, {{0, 0, "-x"}}, 4},
      {"middle, both sides blocked", 0, 0.9f, {{0, 0, "+x"}, {0, 0, "-x"}}, 0},
      {"middle, left target busy ahead: stays although right is free", 0, 0.9f, {{-4, 0, "+z"}}, 0},
      {"middle, right target busy behind", 0, 0.2f, {{4, 0, "-z"}}, 0},
      {"left edge moves right", -8, 0.9f, {}, 4},
      {"left edge, right side blocked", -8, 0.9f, {{-8, 0, "+x"}}, 0},
      {"right edge moves left", 8, 0.1f, {}, -4},
      {"right edge, target busy", 8, 0.1f, {{4, 0, "-z"}}, 0},
  };
  for (const auto& c : cases) {
    FakeRays rays{c.blocked, {}};
    // The result is a move relative to the car, not a lane: 4 from the left edge at -8 leads to
    // -4.
    EXPECT_EQ(ChooseLaneChange({c.x, 1, 0}, c.v, rays.oracle()), c.move) << c.name;
  }
}

TEST(CarRulesTest, AnEdgeLaneCarLooksOnlyInward) {
  FakeRays rays;
  ChooseLaneChange({-8, 1, 0}, 0.9f, rays.oracle());
  // The order matters as well: first the side ray, then ahead and behind. No "-x" ray is asked,
  // since there is no lane beyond -8.
  EXPECT_EQ(rays.asked, (std::vector<std::string>{"+x", "+z", "-z"}));
}

}  // namespace
}  // namespace game::car_rules
