/*
 * Checks the curves behind EaseValue by sampling them as plain functions, with no runtime or
 * objects. One table of curves drives the endpoint test and the range test, while the last two
 * tests pin down single values, including Punch, which ends at 0 and so follows its own rules.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  const char* name;
  bool overshoots;  // leaves 0..1 on the way
};

// Punch is left out because it comes back to 0 at the end, which the endpoint test below would
// reject.
const EaseCase EASES[] = {
    {Ease::Linear, "Linear", false},       {Ease::InQuad, "InQuad", false},
    {Ease::OutQuad, "OutQuad", false},     {Ease::InOutQuad, "InOutQuad", false},
    {Ease::InCubic, "InCubic", false},     {Ease::OutCubic, "OutCubic", false},
    {Ease::InOutCubic, "InOutCubic", false}, {Ease::InSine, "InSine", false},
    {Ease::OutSine, "OutSine", false},     {Ease::InOutSine, "InOutSine", false},
    {Ease::InBack, "InBack", true},        {Ease::OutBack, "OutBack", true},
    {Ease::InOutBack, "InOutBack", true},  {Ease::InElastic, "InElastic", true},
    {Ease::OutElastic, "OutElastic", true}, {Ease::OutBounce, "OutBounce", false},
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (const EaseCase& c : EASES) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(EaseValue(c.ease, 0), 0, 1e-5);
    EXPECT_NEAR(EaseValue(c.ease, 1), 1, 1e-5);
  }
}

TEST(EaseTest, OnlyBackAndElasticLeaveTheRange) {
  for (const EaseCase& c : EASES) {
    SCOPED_TRACE(c.name);
    // Starting from 0 and 1 means lo and hi move only when a sample leaves the range.
    float lo = 0, hi = 1;
    for (int i = 0; i <= 200; ++i) {
      float v = EaseValue(c.ease, i / 200.0f);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    // The 1e-3 margin keeps rounding from counting as overshoot: a peak of 1.0005 still passes as
    // in range.
    EXPECT_EQ(c.overshoots, lo < -1e-3f || hi > 1 + 1e-3f);
  }
}

TEST(EaseTest, ShapesAtTheMiddle) {
  EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::InCubic, 0.5f), 0.125f);
  EXPECT_NEAR(EaseValue(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
  EXPECT_NEAR(EaseValue(Ease::InOutBack, 0.5f), 0.5f, 1e-6);
}

TEST(EaseTest, PunchShakesTowardTheEndAndSettlesBack) {
  EXPECT_FLOAT_EQ(EaseValue(Ease::Punch, 0), 0);
  EXPECT_NEAR(EaseValue(Ease::Punch, 1), 0, 1e-6);
  EXPECT_GT(EaseValue(Ease::Punch, 0.1f), 0.5f);  // first swing goes toward the end value
  EXPECT_LT(EaseValue(Ease::Punch, 0.3f), 0.0f);  // then past the start
}

}  // namespace
}  // namespace engine
