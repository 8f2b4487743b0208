/*
 * Maps a tween's progress t to an eased fraction through one switch. The curves run from 0 to 1,
 * except Punch, which returns to 0; Back and Elastic leave that range on the way. t is not clamped
 * here.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK = 1.70158f;             // overshoot of the Back curves (about 10 %)
constexpr float BACK_IN_OUT = BACK * 1.525f;  // the same overshoot for each half
constexpr float ELASTIC_PERIOD = 2 * PI / 3;

// Four parabolas that meet at height 1, with low points of 0.75, 0.9375 and 0.984375 after the
// first impact.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      // The second half mirrors the first: 0.25 gives 0.125 and 0.75 gives 0.875.
      return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InSine:
      return 1 - std::cos(t * PI / 2);
    case Ease::OutSine:
      return std::sin(t * PI / 2);
    case Ease::InOutSine:
      return -(std::cos(PI * t) - 1) / 2;
    case Ease::InBack:
      return (BACK + 1) * t * t * t - BACK * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (BACK + 1) * u * u * u + BACK * u * u;
    }
    case Ease::InOutBack: {
      float u = 2 * t;
      if (t < 0.5f) return u * u * ((BACK_IN_OUT + 1) * u - BACK_IN_OUT) / 2;
      // Shifts u to run from -1 to 0, mirroring the first half.
      u -= 2;
      return (u * u * ((BACK_IN_OUT + 1) * u + BACK_IN_OUT) + 2) / 2;
    }
    case Ease::InElastic:
      // The formula gives about -0.0005 at t = 0, so the ends are returned exactly.
      if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
      return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * ELASTIC_PERIOD);
    case Ease::OutElastic:
      if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
      return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * ELASTIC_PERIOD) + 1;
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::Punch:
      // A sine of two and a half cycles under a shrinking envelope; t = 0.1 gives 0.81.
      return (1 - t) * (1 - t) * std::sin(5 * PI * t);
  }
  // Reached only by a value outside the cases above, which is treated as linear.
  return t;
}

}  // namespace engine
