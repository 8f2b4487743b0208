// The basketball rules as tables: what a shot scores, what a game pays, how the launch
// interval shortens and how the clock reads.
#include <gtest/gtest.h>

#include "game/small_games/basketball/basketball_rules.h"

namespace game::basketball {
namespace {

TEST(BasketballRulesTest, CleanShotsScoreTwiceTheStreakAndARingTouchStartsItAgain) {
  // The streak is the multiplier and starts at 1: clean shots pay 2 x 1, 2 x 2 and 2 x 3. The ring
  // touch pays 1 and puts the streak back to 1, so the last clean shot pays 2 and leaves it at 2.
  int streak = 1;
  std::vector<int> points;
  for (bool ring : {false, false, false, true, false}) {
    const ShotScore shot = ScoreShot(ring, streak);
    points.push_back(shot.points);
    streak = shot.nextStreak;
  }
  EXPECT_EQ(points, (std::vector<int>{2, 4, 6, 1, 2}));
  EXPECT_EQ(streak, 2);
}

TEST(BasketballRulesTest, PayIsAFifthOfTheScoreRoundedAndNothingBelowTen) {
  const struct {
    // A fifth of 12 is 2.4 and gives 2, while 13 gives 2.6 and so 3. A score of 9 would round to
    // 2, but the threshold of ten comes first.
    int score, coins;
  } cases[] = {{0, 0}, {9, 0}, {10, 2}, {12, 2}, {13, 3}, {17, 3}, {18, 4}, {99, 20}, {810, 162}};
  for (const auto& c : cases) EXPECT_EQ(CoinsForScore(c.score), c.coins) << c.score;
}

TEST(BasketballRulesTest, TheIntervalShortensByItsStepButNeverBelowTheMinimum) {
  const struct {
    // From 1.5 a full step would give 0.5, which is raised to the minimum of 1.
    float interval, step, minimum, expected;
  } cases[] = {{3, 1, 1, 2}, {2, 1, 1, 1}, {1.5f, 1, 1, 1}, {1.0001f, 1, 1, 1}, {5, 0.5f, 1, 4.5f}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(ShortenedInterval(c.interval, c.step, c.minimum), c.expected) << c.interval;
}

TEST(BasketballRulesTest, TheClockReadsOneDecimal) {
  EXPECT_EQ(TimeText(60), "60.0");
  EXPECT_EQ(TimeText(59.94f), "59.9");
  EXPECT_EQ(TimeText(3.96f), "4.0");
  // A time just below zero must not show a minus sign.
  EXPECT_EQ(TimeText(-0.01f), "0.0");
}

TEST(BasketballRulesTest, SpecialTagsEndWithTheSuffix) {
  EXPECT_TRUE(TagEndsWith("BallSpecial", "Special"));
  EXPECT_FALSE(TagEndsWith("SpecialBall", "Special"));
  EXPECT_FALSE(TagEndsWith("Ball", "Special"));
  EXPECT_TRUE(TagContains("BallBlue", "Ball"));
}

TEST(BasketballRulesTest, ScaleSlerpRunsFromOneSizeToTheOther) {
  const engine::Vector3 from{0.7f, 0.7f, 0.7f}, to{1, 1, 1};
  EXPECT_NEAR(SlerpVector(from, to, 0).x, 0.7f, 1e-5f);
  // Both vectors point the same way, so only the length changes, and halfway between 0.7 and 1 is
  // 0.85.
  const engine::Vector3 half = SlerpVector(from, to, 0.5f);
  EXPECT_NEAR(half.x, 0.85f, 1e-5f);
  EXPECT_NEAR(SlerpVector(from, to, 2).y, 1, 1e-5f) << "t clamps";
}

}  // namespace
}  // namespace game::basketball
