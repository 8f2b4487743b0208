/*
 * Checks the rules of the ball chain and the block colours on plain values, without a scene. A
 * trail is a list of points with the newest in front: AdvanceTrail adds the head's position,
 * LayBalls sets the balls at equal distances along it and cuts off what lies beyond the last, and
 * TrimTrailAhead shortens the front when the head is lost. The other tests cover sideways speed,
 * which contacts count as hits, when the baby is paid and the colour for a block's value.
 */
#include "game/small_games/runner/chain_rules.h"

#include <gtest/gtest.h>

#include "game/small_games/runner/block_color_manager.h"

namespace game::runner {
namespace {

using engine::Vector3;
namespace rules = chain_rules;

// The trail a head leaves climbing straight up from y = 0 to `top`, one point per frame.
std::vector<Vector3> Climb(float top, float perFrame) {
  // The trail starts as two equal points, so its length is zero; with a top of 0 the loop adds
  // nothing and it stays that way.
  std::vector<Vector3> trail{{0, 0, 0}, {0, 0, 0}};
  // The small tolerance lets the last step reach `top` even when the repeated additions end
  // slightly above it.
  for (float y = perFrame; y <= top + 1e-4f; y += perFrame) rules::AdvanceTrail(trail, {0, y, 0}, 0.1f);
  return trail;
}

TEST(ChainRulesTest, AStraightClimbLaysTheBallsAtTheSpacingAndTrimsTheTrail) {
  std::vector<Vector3> trail = Climb(5, 5.0f / 60);
  const std::vector<Vector3> laid = rules::LayBalls(trail, 4, 0.75f);
  ASSERT_EQ(laid.size(), 4u);
  // From a head at 5 the balls lie at 4.25, 3.5, 2.75 and 2.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(laid[static_cast<std::size_t>(i)].y, 5 - 0.75f * (i + 1), 1e-3f) << i;
  EXPECT_LE(trail.back().y, laid.back().y + 1e-4f) << "the trail ends where the last ball lies";
  EXPECT_GT(trail.back().y, laid.back().y - 0.2f) << "and holds nothing beyond";
}

TEST(ChainRulesTest, BallsTheTrailIsTooShortForWaitAtItsEnd) {
  struct Case {
    const char* name;
    float climbed;
    int balls;
    int waiting;
  } cases[] = {
      {"the opening: all on the head", 0, 4, 4},
      {"one spacing climbed", 0.8f, 4, 3},
      {"food added eight balls to a short chain", 3.2f, 12, 8},
      {"enough trail for every ball", 4, 4, 0},
  };
  for (const Case& c : cases) {
    std::vector<Vector3> trail = Climb(c.climbed, 0.1f);
    const std::vector<Vector3> laid = rules::LayBalls(trail, c.balls, 0.75f);
    int waiting = 0;
    // A waiting ball lies exactly on the trail's end, here the origin. After 3.2 units 3.2 / 0.75
    // gives room for four balls, so 8 of 12 wait.
    for (const Vector3& p : laid) waiting += p == Vector3{0, 0, 0};
    EXPECT_EQ(waiting, c.waiting) << c.name;
  }
}

TEST(ChainRulesTest, ATurnKeepsTheSpacingAlongThePath) {
  std::vector<Vector3> trail{{1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
  const std::vector<Vector3> laid = rules::LayBalls(trail, 2, 0.75f);
  EXPECT_NEAR(laid[0].x, 0.25f, 1e-5f);
  // The first ball uses 0.75 of the first segment and leaves 0.25. The second needs 0.5 more from
  // the next segment, down from y = 1 to 0.5.
  EXPECT_NEAR(laid[1].y, 0.5f, 1e-5f) << "the rest of the first segment carries into the second";
}

TEST(ChainRulesTest, LosingTheHeadDropsTheTrailAheadOfTheNewHead) {
  std::vector<Vector3> trail;
  for (int i = 0; i <= 10; ++i) trail.push_back({0, 1.0f - 0.1f * i, 0});
  // The new head is 0.75 below the old one. The points from 1 down to 0.4 go, and 0.3 becomes the
  // front.
  rules::TrimTrailAhead(trail, {0, 1, 0}, {0, 0.25f, 0});
  EXPECT_NEAR(trail.front().y, 0.3f, 1e-5f) << "the last point still ahead of the new head leads";
  EXPECT_NEAR(trail.back().y, 0, 1e-5f);

  std::vector<Vector3> same{{0, 1, 0}, {0, 0.5f, 0}};
  rules::TrimTrailAhead(same, {0, 1, 0}, {0, 1, 0});
  EXPECT_EQ(same.size(), 2u) << "a head lost in place: nothing lies ahead";
}

TEST(ChainRulesTest, SidewaysSpeedTruncatesThenClamps) {
  struct Case {
    float dx;
    int speed;
  } cases[] = {{0.019f, 0}, {-0.019f, 0}, {0.02f, 1}, {0.1f, 5}, {-0.13f, -6}, {0.31f, 15}, {-2, -15}};
  // 0.019 * 50 is 0.95 and becomes 0, and -6.5 becomes -6, both cut towards zero. 15.5 becomes 15,
  // and -100 is held at -15.
  for (const Case& c : cases) EXPECT_EQ(rules::HorizontalSpeed(c.dx, 50, -15, 15), c.speed) << c.dx;
}

TEST(ChainRulesTest, OnlyTheHeadMeetingAnUndersideOutsideThePauseHits) {
  const Vector3 up{0, 1, 0};
  struct Case {
    const char* name;
    // In order: the contact's normal, whether the object is tagged Ball, whether it is the head,
    // and whether the hit pause is running. An upward part of 0.8 is enough for a hit, 0.7071 is
    // not.
    rules::BlockContact contact;
    bool hit;
  } cases[] = {
      {"the head from below", {up, true, true, false}, true},
      {"slanted, mostly from below", {{0.6f, 0.8f, 0}, true, true, false}, true},
      {"a corner at 45 degrees", {{0.7071f, 0.7071f, 0}, true, true, false}, false},
      {"the side", {{1, 0, 0}, true, true, false}, false},
      {"from above", {{0, -1, 0}, true, true, false}, false},
      {"not tagged Ball", {up, false, true, false}, false},
      {"a ball behind the head", {up, true, false, false}, false},
      {"during the hit pause", {up, true, true, true}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(rules::IsHit(c.contact), c.hit) << c.name;
}

TEST(ChainRulesTest, TheBabyIsPaidAtEveryThirtyPoints) {
  for (int score : {30, 60, 90}) EXPECT_TRUE(rules::PaysAt(score)) << score;
  for (int score : {1, 29, 31, 59}) EXPECT_FALSE(rules::PaysAt(score)) << score;
}

TEST(BlockColorTest, HueRunsFromRedAtOneToCyanAtFiftyAndClampsOutside) {
  const BlockColorManager colors;
  const float v = 210.0f / 255;
  // The weakest channel is brightness * (1 - saturation), about 0.145 here; the strongest equals
  // the brightness, about 0.824.
  const float low = v * (1 - v);  // saturation and brightness are both 210/255
  struct Case {
    int value;
    engine::Color color;
  } cases[] = {{1, {v, low, low, 1}}, {-3, {v, low, low, 1}}, {50, {low, v, v, 1}}, {99, {low, v, v, 1}}};
  for (const Case& c : cases) {
    const engine::Color got = colors.GetBlockColor(c.value);
    EXPECT_NEAR(got.r, c.color.r, 1e-3f) << c.value;
    EXPECT_NEAR(got.g, c.color.g, 1e-3f) << c.value;
    EXPECT_NEAR(got.b, c.color.b, 1e-3f) << c.value;
  }
  // 17 lies 16 of the 49 steps from red to cyan, so its hue is 16 / 49 * 180, about 59 degrees.
  const engine::Color yellow = colors.GetBlockColor(17);  // about 60 degrees
  EXPECT_GT(yellow.r, yellow.b + 0.5f);
  EXPECT_GT(yellow.g, yellow.b + 0.5f);
}

TEST(BlockColorTest, GreyWithoutSaturationAndBlackPastTheFullCircle) {
  EXPECT_EQ(HSBColor::HSB2RGB({0.5f, 0, 0.4f}), (engine::Color{0.4f, 0.4f, 0.4f, 1}));
  // Hue is a fraction of the circle, so 1.5 lies outside it and gives black instead of wrapping
  // round to 0.5.
  EXPECT_EQ(HSBColor::HSB2RGB({1.5f, 1, 1}), engine::Color::Black());
  EXPECT_EQ(HSBColor::HSB2RGB({1, 1, 1}), engine::Color::Red()) << "the full circle is red again";
}

}  // namespace
}  // namespace game::runner
