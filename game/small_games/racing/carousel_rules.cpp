/*
 * Computes the carousel's scales, positions and angles from plain numbers, so the caller owns the
 * current angle and passes it in each time. In the circle layout CircleIndex and CircleSnapTarget
 * round the same quotient the same way, which keeps the chosen car and the resting angle in
 * agreement. CircleSnapStep is then repeated until CircleSnapDone.
 */
#include "game/small_games/racing/carousel_rules.h"

#include <algorithm>
#include <cmath>

namespace game::carousel_rules {

LinePlace LineStep(float distance, const Sizes& sizes) {
  const float half = sizes.characterSpace / 2;
  if (std::fabs(distance) >= half) return {sizes.minScale, 0};
  // With the default sizes, a distance of 0.75 gives k = 0.5, so scale 1.25 and 1 unit forward.
  const float k = std::clamp(1 - std::fabs(distance) / half, 0.0f, 1.0f);
  return {sizes.minScale + k * (sizes.maxScale - sizes.minScale), k * sizes.moveForwardAmount};
}

engine::Vector3 CirclePosition(int index, float angleSpace, float currentAngle, float radius) {
  const float theta = angleSpace * static_cast<float>(index) - currentAngle;
  return {radius * std::sin(theta), 0, -radius * std::cos(theta)};
}

float CircleScale(float angle, float angleSpace, const Sizes& sizes) {
  const float half = angleSpace / 2;
  if (std::fabs(angle) >= half) return sizes.minScale;
  const float k = std::clamp(1 - std::fabs(angle) / half, 0.0f, 1.0f);
  return sizes.minScale + k * (sizes.maxScale - sizes.minScale);
}

float WrapAngle(float angle) {
  if (angle > TWO_PI) return angle - TWO_PI;
  if (angle < 0) return angle + TWO_PI;
  return angle;
}

int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

int CircleIndex(float currentAngle, float angleSpace, int count) {
  const int k = RoundHalfEven(currentAngle / angleSpace);
  if (k < 0) return count - 1;
  // The last half step before a full turn belongs to car 0: with 4 cars, angle 6 divided by 1.57
  // rounds to 4, which is past the last index 3.
  if (k > count - 1) return 0;
  return k;
}

float CircleSnapTarget(float currentAngle, float angleSpace) {
  return angleSpace * static_cast<float>(RoundHalfEven(currentAngle / angleSpace));
}

float CircleSnapStep(float currentAngle, float target, float deltaTime, float snapTime, float angleSpace) {
  const float error = target - currentAngle;
  // The step shrinks with the remaining error, so the circle slows down as it arrives. An error of
  // 0.1 with 4 cars, a 0.016 s frame and snapTime 0.3 gives about 0.084.
  const float step = deltaTime * (error / snapTime * 10) * angleSpace;
  if (std::fabs(step) >= std::fabs(error)) return target;
  return WrapAngle(currentAngle + step);
}

bool CircleSnapDone(float currentAngle, float target) { return std::fabs(currentAngle - target) <= 0.01f; }

}  // namespace game::carousel_rules
