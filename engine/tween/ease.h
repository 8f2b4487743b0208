#pragma once
// Easing curves: map a tween's linear progress t in [0, 1] to the blend between its
// start and end values. Back and Elastic overshoot; Punch leaves and returns to 0.
#include <functional>

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  OutBounce,
  // A damped shake toward the end value that settles back on the start value.
  Punch,
};

// A caller's own easing (an animation curve, for instance): progress in, blend out.
using EaseFunction = std::function<float(float)>;

float EaseValue(Ease ease, float t);

}  // namespace engine
