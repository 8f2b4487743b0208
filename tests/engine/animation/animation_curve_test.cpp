/*
 * Checks what an AnimationCurve returns for a time: on its keys, between them, and beyond them
 * under the different wrap modes. A table of cases runs one linear ramp through the wrap modes.
 * The plain tests after it cover the ready-made curves, curves with no usable span, added keys and
 * tangent modes.
 */
#include "engine/animation/animation_curve.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <string>

namespace engine {
namespace {

// A rising ramp 0 -> 10 over [1, 3], linear so values between keys are easy to state.
AnimationCurve Ramp(WrapMode pre, WrapMode post) {
  // The span is 2 and starts at 1, so wrapping has to count from the first key. Under Loop, 8.5
  // lies 7.5 past the start; the remainder by 2 is 1.5, which reads the ramp at 2.5 and gives 7.5.
  AnimationCurve c = AnimationCurve::Linear(1, 0, 3, 10);
  c.preWrapMode = pre;
  c.postWrapMode = post;
  return c;
}

// The label serves twice: as the failure message and as the source of the test's name. The pre
// mode matters for times below 1, the post mode for times above 3.
struct WrapCase {
  const char* label;
  WrapMode pre;
  WrapMode post;
  float time;
  float expected;
};

class CurveWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(CurveWrapTest, EvaluatesInsideAndOutsideTheKeys) {
  const WrapCase& c = GetParam();
  EXPECT_NEAR(Ramp(c.pre, c.post).Evaluate(c.time), c.expected, 1e-4) << c.label;
}

// Ping-pong has a period of 4, up and back. Time 3.5 is 0.5 into the way back and reads the ramp
// at 2.5, so 7.5; time 6 is 5 past the start, 1 into the second rise, so 5.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurveWrapTest,
    ::testing::Values(WrapCase{"first key", WrapMode::Clamp, WrapMode::Clamp, 1, 0},
                      WrapCase{"last key", WrapMode::Clamp, WrapMode::Clamp, 3, 10},
                      WrapCase{"between keys", WrapMode::Clamp, WrapMode::Clamp, 2, 5},
                      WrapCase{"clamped before", WrapMode::Clamp, WrapMode::Clamp, -5, 0},
                      WrapCase{"clamped after", WrapMode::Clamp, WrapMode::Clamp, 9, 10},
                      WrapCase{"clamp forever holds too", WrapMode::ClampForever, WrapMode::ClampForever, 9, 10},
                      WrapCase{"loop after", WrapMode::Clamp, WrapMode::Loop, 3.5f, 2.5f},
                      WrapCase{"loop far after", WrapMode::Clamp, WrapMode::Loop, 8.5f, 7.5f},
                      WrapCase{"loop before", WrapMode::Loop, WrapMode::Clamp, 0.5f, 7.5f},
                      WrapCase{"ping-pong coming back", WrapMode::Clamp, WrapMode::PingPong, 3.5f, 7.5f},
                      WrapCase{"ping-pong at the start again", WrapMode::Clamp, WrapMode::PingPong, 5, 0},
                      WrapCase{"ping-pong second rise", WrapMode::Clamp, WrapMode::PingPong, 6, 5},
                      WrapCase{"ping-pong before", WrapMode::PingPong, WrapMode::Clamp, 0, 5}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in a parameterized name, so
      // "ping-pong before" becomes "ping_pong_before". Labels must still differ after this
      // replacement.
      std::string name = info.param.label;
      // The cast below matters because isalnum is undefined for a negative char.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(AnimationCurveTest, HelpersHitTheirKeysAndEaseBetween) {
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(ease.Evaluate(1), 1);
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5);
  EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // slow start
  EXPECT_GT(ease.Evaluate(0.9f), 0.9f);  // slow end

  AnimationCurve flat = AnimationCurve::Constant(0, 2, 4);
  EXPECT_FLOAT_EQ(flat.Evaluate(1), 4);
  EXPECT_FLOAT_EQ(flat.Evaluate(-1), 4);
}

TEST(AnimationCurveTest, KeysAtOneTimeAndEmptyCurvesAreSafe) {
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
  // Both keys sit at time 2, which leaves no span to divide by. The later key's value is expected,
  // even for a time before it.
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(2, 1, 2, 7).Evaluate(0), 7);
  AnimationCurve c = Ramp(WrapMode::Loop, WrapMode::PingPong);
  // A time that already has a key is refused with -1 and the old value stays; a free time returns
  // the new key's index.
  EXPECT_EQ(c.AddKey(3, 99), -1);
  EXPECT_FLOAT_EQ(c.Evaluate(3), 10);
  EXPECT_EQ(c.AddKey(2, 1), 1);
  EXPECT_FLOAT_EQ(c.Evaluate(2), 1);
  // Infinity has no remainder to wrap by, so the last key's value is expected in spite of
  // PingPong.
  EXPECT_FLOAT_EQ(c.Evaluate(std::numeric_limits<float>::infinity()), 10);
}

TEST(AnimationCurveTest, TangentModesShapeTheSegments) {
  AnimationCurve c({Keyframe{0, 0}, Keyframe{1, 10}, Keyframe{2, 0}});
  c.SetTangents(TangentMode::Constant);
  EXPECT_FLOAT_EQ(c.Evaluate(0.99f), 0);  // a step holds the earlier key
  EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 10);
  c.SetTangents(TangentMode::Linear);
  EXPECT_NEAR(c.Evaluate(0.25f), 2.5f, 1e-4);
  EXPECT_NEAR(c.Evaluate(1.75f), 2.5f, 1e-4);
  c.SetTangents(TangentMode::Smooth);
  // Smoothing may bend the segments but must still pass through the keys.
  for (float t : {0.0f, 1.0f, 2.0f}) EXPECT_FLOAT_EQ(c.Evaluate(t), t == 1 ? 10 : 0);
  EXPECT_LT(c.Evaluate(0.25f), 2.5f);  // eases out of the flat first key
}

}  // namespace
}  // namespace engine
