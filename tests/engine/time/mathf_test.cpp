/*
 * Checks the scalar helpers in Mathf and the vector versions in Vec. Most tests are tables of
 * inputs with exact results, chosen at ties, empty ranges, wrap points and values that an int
 * cannot hold. The smooth damping tests run a simulation instead, feeding each result and its
 * velocity into the next call. The noise tests sample a field for range, continuity and
 * repeatability.
 */
#include "engine/time/mathf.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

TEST(MathfTest, RoundHalvesToEven) {
  struct Case {
    float value, rounded;
  };
  // Adding 0.5 and taking the floor would fail several rows: 2.5 would give 3, and 0.49999997 plus
  // 0.5 rounds up to 1 in float. 8388609 is 2^23 + 1, where floats have no fraction left, so it
  // must come back unchanged. Negative zero compares equal to 0.
  const Case cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
                        {0.49999997f, 0}, {1.4f, 1}, {1.6f, 2}, {-1.6f, -2}, {-1.4f, -1}, {0, 0},
                        {8388609.0f, 8388609.0f}, {1e20f, 1e20f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Mathf::Round(c.value), c.rounded);
    // Leaves out 1e20, because the cast of the expected value to int would be undefined.
    if (std::fabs(c.rounded) < 1e9f) {
      EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded));
    }
  }
  EXPECT_EQ(Mathf::Round(INF), INF);
  EXPECT_TRUE(std::isnan(Mathf::Round(NaN)));
}

TEST(MathfTest, IntConversionsSaturate) {
  struct Case {
    float value;
    int round, floor, ceil;
  };
  // INT_MAX has no exact float; the nearest is 2147483648, already one too large for an int, so
  // that row must saturate. -2147483648 is exactly INT_MIN and needs no clamping. NaN gives 0.
  const Case cases[] = {
      {-0.5f, 0, -1, 0},
      {2.7f, 3, 2, 3},
      {-2.7f, -3, -3, -2},
      {1e20f, INT_MAX, INT_MAX, INT_MAX},
      {-1e20f, INT_MIN, INT_MIN, INT_MIN},
      {INF, INT_MAX, INT_MAX, INT_MAX},
      {-INF, INT_MIN, INT_MIN, INT_MIN},
      {NaN, 0, 0, 0},
      {2147483648.0f, INT_MAX, INT_MAX, INT_MAX},
      {-2147483648.0f, INT_MIN, INT_MIN, INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
    EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
    EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
  }
}

TEST(MathfTest, InterpolationAndClamping) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 2), 4);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1), 2);
  // Without clamping the line continues past its ends: 2 + (4 - 2) * 2 is 6, where Lerp stops at
  // 4.
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 2), 6);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, -1), 0);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  // The range may run downwards: (3.5 - 4) / (2 - 4) is 0.25.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 10), 1);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(3, 3, 3), 0) << "an empty range must not divide by zero";
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
  EXPECT_EQ(Mathf::Clamp(2, 0, 3), 2);
  EXPECT_FLOAT_EQ(Mathf::Clamp(0.5f, 1.0f, 2.0f), 1);
  EXPECT_FLOAT_EQ(Mathf::Clamp(2.5f, 1.0f, 2.0f), 2);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.1f), 0);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(1.1f), 1);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10) << "never past the target";
  // Zero counts as positive, so Sign never gives 0 for it.
  EXPECT_EQ(Mathf::Sign(0), 1);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1);
  EXPECT_EQ(Mathf::Sign(3), 1);
}

TEST(MathfTest, ApproximatelyIsRelative) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  // The gap of 0.5 is far larger than the 0.001 refused above, yet it passes because the tolerance
  // grows with the values.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  // Close to zero the tolerance is smaller still, so even 1e-30 is told apart from zero.
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, RepeatAndPingPongWrap) {
  struct Case {
    float t, length, repeat, pingPong;
  };
  // Repeat wraps with the period length, so -1 over 3 is 2 rather than -1. PingPong goes up and
  // back with twice that period: 4 over 3 is one step back from the top, giving 2, and 7 is one
  // step into the next round, giving 1. A zero or negative length gives 0.
  const Case cases[] = {
      {0, 3, 0, 0},        {1, 3, 1, 1},          {3, 3, 0, 3},      {4, 3, 1, 2},          {7, 3, 1, 1},
      {-1, 3, 2, 1},       {-3.5f, 3, 2.5f, 2.5f}, {5.5f, 2, 1.5f, 1.5f}, {2, 0, 0, 0},    {2, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t << " over " << c.length);
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat);
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong);
  }
  // Adding 360 to -1e-9 rounds to exactly 360 in float, which would break the rule that the result
  // stays below the length.
  float wrapped = Mathf::Repeat(-1e-9f, 360);
  EXPECT_GE(wrapped, 0);
  EXPECT_LT(wrapped, 360) << "a tiny negative value must not wrap to the length itself";
}

TEST(MathfTest, AnglesTurnTheShortWay) {
  struct Case {
    float from, to, delta;
  };
  // The result lies above -180 and up to 180, so a half turn comes out as +180 in either
  // direction. Whole turns drop out: 720 to 30 is just 30.
  const Case cases[] = {{0, 90, 90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, -180, 180},
                        {720, 30, 30}, {-45, 45, 90}, {0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.from, c.to), c.delta);
  }
  // The result is not wrapped back into one turn: 350 plus half of the 20-degree difference is
  // 360, not 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 0.5f), 0);
  // The factor is clamped to 1, so the full turn of -20 is applied to 10.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 2), -10);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
  // Only 20 degrees remain, less than the allowed 50, so the target is returned as given rather
  // than as 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10);
}

// Eases the value towards the target frame by frame; the distance to the target must
// only shrink and the value must never pass it.
TEST(MathfTest, SmoothDampReachesTheTargetWithoutOvershoot) {
  struct Case {
    float from, to, smoothTime, maxSpeed, deltaTime, startVelocity;
  };
  const Case cases[] = {
      {0, 10, 0.3f, Mathf::POSITIVE_INFINITY, 1 / 60.0f, 0},
      {10, -5, 0.5f, Mathf::POSITIVE_INFINITY, 1 / 30.0f, 0},
      {0, 10, 0.1f, Mathf::POSITIVE_INFINITY, 1.0f, 0},   // a step much longer than smoothTime
      {0, 10, 0.3f, Mathf::POSITIVE_INFINITY, 1 / 60.0f, 50},  // already rushing towards it
      {0, 100, 0.2f, 20, 1 / 60.0f, 0},
      {0, 1, 0, Mathf::POSITIVE_INFINITY, 1 / 60.0f, 0},   // zero smoothTime
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " in " << c.smoothTime);
    float value = c.from;
    float velocity = c.startVelocity;
    float distance = std::fabs(c.to - c.from);
    float seconds = 0;
    // SmoothDamp updates velocity through its reference, so the same variable has to be passed on
    // each frame. The loop ends early once the value is exactly on target; 2000 frames is the
    // limit otherwise.
    for (int frame = 0; frame < 2000 && value != c.to; ++frame, seconds += c.deltaTime) {
      float before = value;
      value = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
      ASSERT_LE(std::fabs(c.to - value), distance) << "frame " << frame;
      ASSERT_TRUE(c.to > c.from ? value <= c.to : value >= c.to) << "overshoot at frame " << frame;
      if (c.maxSpeed < Mathf::POSITIVE_INFINITY) {
        // A top speed of 20 allows a third of a unit per 1/60 second frame. The factor 1.001
        // leaves room for rounding.
        ASSERT_LE(std::fabs(value - before), c.maxSpeed * c.deltaTime * 1.001f);
      }
      distance = std::fabs(c.to - value);
    }
    EXPECT_NEAR(value, c.to, 1e-3f);
    EXPECT_TRUE(std::isfinite(velocity));
  }
}

TEST(MathfTest, SmoothDampWithoutTimeChangesNothing) {
  float velocity = 3;
  // With no time passed, the velocity must be kept as well; deriving it by dividing by the time
  // step would not give a finite number.
  EXPECT_EQ(Mathf::SmoothDamp(1, 5, velocity, 0.3f, Mathf::POSITIVE_INFINITY, 0), 1);
  EXPECT_EQ(velocity, 3);
  float atTarget = 0;
  EXPECT_EQ(Mathf::SmoothDamp(5, 5, atTarget, 0.3f, Mathf::POSITIVE_INFINITY, 1 / 60.0f), 5);
  EXPECT_EQ(atTarget, 0);
}

TEST(MathfTest, PerlinNoiseIsDeterministicSmoothAndInRange) {
  // Each starts at the opposite end of the range, so the first samples replace them.
  float min = 1, max = 0;
  // The uneven steps land mostly between lattice points, where the noise varies, and the range
  // covers negative coordinates.
  for (float x = -300; x < 300; x += 0.37f) {
    for (float y = -40; y < 40; y += 0.53f) {
      float n = Mathf::PerlinNoise(x, y);
      ASSERT_GE(n, 0.0f);
      ASSERT_LE(n, 1.0f);
      ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
      // A step of 0.001 may change the result by 0.01 at most, so a jump at a cell border would
      // fail.
      ASSERT_NEAR(n, Mathf::PerlinNoise(x + 0.001f, y), 0.01f) << "not continuous at " << x << ", " << y;
      min = std::min(min, n);
      max = std::max(max, n);
    }
  }
  EXPECT_LT(min, 0.2f) << "the field should vary";
  EXPECT_GT(max, 0.8f);
  // Gradient noise vanishes on the lattice.
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3, 7), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(-12, 0), 0.5f);
  // The field repeats every 256 units along x. The tolerance is needed because 257.3 keeps fewer
  // fraction bits than 1.3.
  EXPECT_NEAR(Mathf::PerlinNoise(1.3f, 2.6f), Mathf::PerlinNoise(257.3f, 2.6f), 1e-3f);
}

TEST(MathfTest, PerlinNoiseSurvivesExtremeInput) {
  // Past 2^24 every float is a whole number, so x sits on the lattice and only y varies.
  for (float v : {1e30f, -1e30f, FLT_MAX, -FLT_MAX, 16777216.0f}) {
    SCOPED_TRACE(v);
    float n = Mathf::PerlinNoise(v, 0.5f);
    EXPECT_GE(n, 0.0f);
    EXPECT_LE(n, 1.0f);
    // Comparing two equal calls is still useful, since a NaN result would not equal itself.
    EXPECT_EQ(Mathf::PerlinNoise(0.5f, v), Mathf::PerlinNoise(0.5f, v));
  }
  // NaN and infinity have no lattice cell, so the middle value 0.5 is returned.
  EXPECT_EQ(Mathf::PerlinNoise(NaN, 1), 0.5f);
  EXPECT_EQ(Mathf::PerlinNoise(1, INF), 0.5f);
}

TEST(VecTest, DistanceLerpAndMoveTowards) {
  // The differences are (3, 4, 0), and (-3, 4) below, so both distances are 5.
  EXPECT_FLOAT_EQ(Vec::Distance(Vector3(1, 2, 3), Vector3(4, 6, 3)), 5);
  EXPECT_FLOAT_EQ(Vec::Distance(Vector2(0, 0), Vector2(-3, 4)), 5);
  EXPECT_EQ(Vec::Lerp(Vector3(0), Vector3(10, 20, 30), 0.5f), Vector3(5, 10, 15));
  EXPECT_EQ(Vec::Lerp(Vector3(0), Vector3(10, 20, 30), 3), Vector3(10, 20, 30));
  EXPECT_EQ(Vec::Lerp(Vector2(2, 2), Vector2(4, 0), -1), Vector2(2, 2));
  EXPECT_EQ(Vec::MoveTowards(Vector3(0), Vector3(0, 0, 10), 4), Vector3(0, 0, 4));
  EXPECT_EQ(Vec::MoveTowards(Vector3(0), Vector3(0, 0, 10), 40), Vector3(0, 0, 10));
  EXPECT_EQ(Vec::MoveTowards(Vector3(1), Vector3(1), 0), Vector3(1)) << "no division by a zero distance";
  // The distance is 5, so a step of 2.5 covers half of each component.
  EXPECT_EQ(Vec::MoveTowards(Vector2(0), Vector2(3, 4), 2.5f), Vector2(1.5f, 2));
}

TEST(VecTest, AngleIsUnsignedDegrees) {
  EXPECT_FLOAT_EQ(Vec::Angle(Vector3(1, 0, 0), Vector3(0, 5, 0)), 90);
  EXPECT_FLOAT_EQ(Vec::Angle(Vector3(1, 0, 0), Vector3(-2, 0, 0)), 180);
  // Near zero the arc cosine is very steep, so a rounding error in the last bit of the cosine can
  // become hundredths of a degree.
  EXPECT_NEAR(Vec::Angle(Vector3(1, 1, 0), Vector3(1, 1, 0)), 0, 0.05f);
  // A zero vector has no direction, and the angle is defined as 0 instead of NaN.
  EXPECT_FLOAT_EQ(Vec::Angle(Vector3(0), Vector3(1, 0, 0)), 0);
  EXPECT_FLOAT_EQ(Vec::Angle(Vector2(1, 0), Vector2(1, 1)), 45);
  EXPECT_FLOAT_EQ(Vec::Angle(Vector2(1, 0), Vector2(1, -1)), 45);
}

TEST(VecTest, SmoothDampReachesTheTargetWithoutOvershoot) {
  const Vector3 target(10, -4, 2);
  Vector3 value(0);
  Vector3 velocity(0);
  float distance = Vec::Distance(value, target);
  for (int frame = 0; frame < 600; ++frame) {
    value = Vec::SmoothDamp(value, target, velocity, 0.25f, Mathf::POSITIVE_INFINITY, 1 / 60.0f);
    float now = Vec::Distance(value, target);
    // The small slack absorbs rounding in the distance, which combines three components.
    ASSERT_LE(now, distance + 1e-5f) << "frame " << frame;
    distance = now;
  }
  EXPECT_LT(distance, 1e-3f);

  Vector3 limited(0);
  Vector3 limitedVelocity(0);
  Vector3 next = Vec::SmoothDamp(limited, Vector3(100, 0, 0), limitedVelocity, 0.2f, 5, 0.1f);
  // The limit applies to the length of the whole step: 5 units per second for 0.1 seconds is 0.5.
  EXPECT_LE(Vec::Distance(limited, next), 5 * 0.1f * 1.001f);
  Vector3 still(3);
  // The velocity left over from the loop is reused here; with zero time it must not move the
  // value.
  EXPECT_EQ(Vec::SmoothDamp(still, target, velocity, 0.3f, Mathf::POSITIVE_INFINITY, 0), still);
}

}  // namespace
}  // namespace engine
