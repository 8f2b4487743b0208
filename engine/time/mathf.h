#pragma once
// Scalar and vector helpers with the semantics the game's code was written against.
// Angles in degrees; t parameters clamp to [0, 1] unless the name says Unclamped.
#include <limits>

#include "engine/core/math.h"

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG2RAD = PI / 180.0f;
inline constexpr float RAD2DEG = 180.0f / PI;
inline constexpr float POSITIVE_INFINITY = std::numeric_limits<float>::infinity();

float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, in [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
int Clamp(int value, int min, int max);
float Clamp(float value, float min, float max);
float Clamp01(float value);
// current moved by at most maxDelta towards target, never past it.
float MoveTowards(float current, float target, float maxDelta);
// Eases current towards target like a critically damped spring taking about smoothTime
// seconds; velocity is carried between calls. It never overshoots the target, and a
// step of deltaTime <= 0 changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
// Gradient noise in [0, 1], the same for the same point on every run; smooth over the
// plane with a period of 256 units. Non-finite input gives 0.5.
float PerlinNoise(float x, float y);
// Halves round to the even neighbour: 0.5 -> 0, 1.5 -> 2, -2.5 -> -2.
float Round(float value);
// The *ToInt conversions saturate at the int range; NaN gives 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
// Equal within a relative 1e-6 (or a few of the smallest floats near zero).
bool Approximately(float a, float b);
// 1 for zero and positive values, -1 for negative ones.
float Sign(float value);
// t wrapped into [0, length); 0 when length <= 0.
float Repeat(float t, float length);
// t bounced between 0 and length.
float PingPong(float t, float length);
// Shortest signed turn from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
float MoveTowardsAngle(float current, float target, float maxDelta);
// Lerp that turns the short way round.
float LerpAngle(float a, float b, float t);
}  // namespace Mathf

namespace Vec {
float Distance(const Vector3& a, const Vector3& b);
float Distance(const Vector2& a, const Vector2& b);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
// Unsigned angle between the directions, in [0, 180]; 0 if either is (nearly) zero.
float Angle(const Vector3& from, const Vector3& to);
float Angle(const Vector2& from, const Vector2& to);
// Mathf::SmoothDamp along the straight line to target; maxSpeed limits the speed.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);
}  // namespace Vec

}  // namespace engine
