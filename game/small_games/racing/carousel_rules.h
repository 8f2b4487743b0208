#pragma once
// The car carousel's geometry as plain functions: how a car is scaled and brought forward
// near the centre, where a car stands on the circle, and how the circle snaps to a car.
#include "engine/core/math.h"

namespace game::carousel_rules {

inline constexpr float TWO_PI = 6.28318530718f;

struct Sizes {
  float minScale = 1;
  float maxScale = 1.5f;
  float characterSpace = 3;
  float moveForwardAmount = 2;
};

// Line layout: a car `distance` local units from the centre along x.
struct LinePlace {
  float scale;    // factor of the original scale
  float forward;  // local z in front of the centre
};
LinePlace LineStep(float distance, const Sizes& sizes);

// Circle layout: where car `index` stands relative to the centre, the chosen car at the
// front (0, 0, -radius).
engine::Vector3 CirclePosition(int index, float angleSpace, float currentAngle, float radius);
// Scale factor of a car `angle` radians away from the front.
float CircleScale(float angle, float angleSpace, const Sizes& sizes);
// Brought back into 0 .. 2π by adding or subtracting 2π once.
float WrapAngle(float angle);
// Rounds half to even, as the carousel picks its car.
int RoundHalfEven(float value);
// The car at the front for `currentAngle`; past either end it wraps to the other.
int CircleIndex(float currentAngle, float angleSpace, int count);
// The angle the circle snaps to.
float CircleSnapTarget(float currentAngle, float angleSpace);
// The circle's angle after one frame of snapping towards `target`: the step at the
// snap's rate, never beyond the target (a larger step would overshoot and, at low frame
// rates with few cars, swing ever wider).
float CircleSnapStep(float currentAngle, float target, float deltaTime, float snapTime, float angleSpace);
// True once the snap has arrived.
bool CircleSnapDone(float currentAngle, float target);

}  // namespace game::carousel_rules
