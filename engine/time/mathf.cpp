/*
 * Implements the scalar and vector helpers: interpolation, bounded steps, spring smoothing,
 * gradient noise, rounding and angle wrapping. The larger functions are built from the small ones:
 * the angle functions reduce a turn through Repeat, and the 2D and 3D overloads of MoveTowards and
 * Angle share a template. Noise reads a permutation table built at compile time. Nothing is
 * remembered here between calls; SmoothDamp's velocity belongs to the caller, who must pass the
 * same variable back each step.
 */
#include "engine/time/mathf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

// A fixed shuffle of 0-255 (Fisher-Yates over a plain LCG), so the noise field is the
// same on every build.
constexpr std::array<std::uint8_t, 256> MakePermutation() {
  std::array<std::uint8_t, 256> p{};
  for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
  std::uint32_t s = 0x9E3779B9u;
  for (int i = 255; i > 0; --i) {
    // Unsigned arithmetic wraps mod 2^32. The low bits of such a generator repeat quickly, so the
    // index below is taken from bit 8 upwards.
    s = s * 1664525u + 1013904223u;
    std::swap(p[i], p[(s >> 8) % (i + 1)]);
  }
  return p;
}
constexpr std::array<std::uint8_t, 256> PERMUTATION = MakePermutation();

// The masks make the field wrap: the right neighbour of cell 255 is 256, which reads entry 0
// again.
int Hash(int x, int y) { return PERMUTATION[(PERMUTATION[x & 255] + y) & 255]; }

// Goes from 0 to 1 with zero first and second derivatives at both ends, so neighbouring cells join
// without a visible crease; Fade(0.5) is 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Dot product of the offset with one of eight lattice gradients.
float Gradient(int hash, float x, float y) {
  switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}

// The lattice cell (mod 256) and the offset inside it; done in double so a huge
// coordinate never reaches an out-of-range int conversion.
std::pair<int, float> SplitCoordinate(float v) {
  double floor = std::floor(static_cast<double>(v));
  // fmod keeps the sign of its input, hence the correction below: -0.25 has floor -1, which
  // becomes cell 255 with offset 0.75.
  int cell = static_cast<int>(std::fmod(floor, 256.0));
  if (cell < 0) cell += 256;
  return {cell, static_cast<float>(static_cast<double>(v) - floor)};
}

int SaturatingToInt(float integral) {
  if (std::isnan(integral)) return 0;
  // INT32_MAX has no exact float, so the bound is 2^31 itself. The lower bound -2^31 is exact and
  // fits an int, so it may pass through to the cast.
  if (integral >= 2147483648.0f) return INT32_MAX;
  if (integral < -2147483648.0f) return INT32_MIN;
  return static_cast<int>(integral);
}

// The spring's decay over one step: a cheap, accurate stand-in for exp(-x) on x >= 0.
float SpringDecay(float omega, float deltaTime) {
  float x = omega * deltaTime;
  // At x = 1 this gives 1 / 2.715 = 0.3683, against exp(-1) = 0.3679.
  return 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
}

template <typename V>
V MoveTowardsImpl(const V& current, const V& target, float maxDistanceDelta) {
  V to = target - current;
  float distance = glm::length(to);
  // A negative maxDistanceDelta moves away from the target and fails the second test, so the zero
  // test is what prevents a division by zero.
  if (distance == 0 || distance <= maxDistanceDelta) return target;
  return current + to / distance * maxDistanceDelta;
}

template <typename V>
float AngleImpl(const V& from, const V& to) {
  float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < 1e-15f) return 0;
  // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN; the
  // clamp prevents that.
  return std::acos(Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::RAD2DEG;
}

}  // namespace

namespace Mathf {

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
  // Avoids dividing by zero. A descending range works too: a = 10, b = 0, value = 2.5 gives 0.75.
  if (a == b) return 0;
  return Clamp01((value - a) / (b - a));
}

int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  // Written as a negated test so that a NaN step also returns here, leaving velocity untouched.
  if (!(deltaTime > 0)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float decay = SpringDecay(omega, deltaTime);
  float maxChange = maxSpeed * smoothTime;
  // Limiting the offset limits the speed: with maxSpeed 10 and smoothTime 0.3 the spring is pulled
  // from at most 3 units away, towards reachable instead of a distant target.
  float change = Clamp(current - target, -maxChange, maxChange);
  float reachable = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = reachable + (change + temp) * decay;
  // Both sides agree when the step has crossed the target, from below or from above. Landing on it
  // must also clear velocity, or the next call would carry on past.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = 0;
  }
  return output;
}

float PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  auto [xi, xf] = SplitCoordinate(x);
  auto [yi, yf] = SplitCoordinate(y);
  float u = Fade(xf);
  float v = Fade(yf);
  // Each corner's gradient is dotted with the offset from that corner, hence xf - 1 on the right.
  // The two rows are blended along x, then with each other along y.
  float bottom = LerpUnclamped(Gradient(Hash(xi, yi), xf, yf), Gradient(Hash(xi + 1, yi), xf - 1, yf), u);
  float top = LerpUnclamped(Gradient(Hash(xi, yi + 1), xf, yf - 1), Gradient(Hash(xi + 1, yi + 1), xf - 1, yf - 1), u);
  // The raw noise lies in [-1, 1].
  return Clamp01((LerpUnclamped(bottom, top, v) + 1) * 0.5f);
}

float Round(float value) {
  if (!std::isfinite(value)) return value;
  float floor = std::floor(value);
  float fraction = value - floor;
  if (fraction < 0.5f) return floor;
  if (fraction > 0.5f) return floor + 1;
  // Exactly half: take whichever neighbour is even. For -2.5 the floor is -3, fmod gives -1, and
  // the result is -2.
  return std::fmod(floor, 2.0f) == 0 ? floor : floor + 1;
}

int RoundToInt(float value) { return SaturatingToInt(Round(value)); }
int FloorToInt(float value) { return SaturatingToInt(std::floor(value)); }
int CeilToInt(float value) { return SaturatingToInt(std::ceil(value)); }

bool Approximately(float a, float b) {
  float scale = std::max(std::fabs(a), std::fabs(b));
  // The comparison is strict, so the tiny floor is needed for 0 to equal 0.
  return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

float Repeat(float t, float length) {
  if (!(length > 0)) return 0;
  float r = std::fmod(t, length);
  // fmod follows the sign of t: -30 with length 360 gives -30, then 330.
  if (r < 0) r += length;
  // A tiny negative t can round up to length itself.
  return r >= length ? 0 : r;
}

float PingPong(float t, float length) {
  if (!(length > 0)) return 0;
  // A triangle wave of period 2 * length: with length 3, t = 4 gives 3 - |4 - 3| = 2.
  return length - std::fabs(Repeat(t, length * 2) - length);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360);
  // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
  return delta > 180 ? delta - 360 : delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // The result is not wrapped: from 350 towards 10 with maxDelta 5 it is 355, and later steps may
  // pass 360.
  return MoveTowards(current, current + delta, maxDelta);
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

}  // namespace Mathf

namespace Vec {

float Distance(const Vector3& a, const Vector3& b) { return glm::length(b - a); }
float Distance(const Vector2& a, const Vector2& b) { return glm::length(b - a); }

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  return MoveTowardsImpl(current, target, maxDistanceDelta);
}
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
  return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

float Angle(const Vector3& from, const Vector3& to) { return AngleImpl(from, to); }
float Angle(const Vector2& from, const Vector2& to) { return AngleImpl(from, to); }

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float decay = SpringDecay(omega, deltaTime);
  float maxChange = maxSpeed * smoothTime;
  Vector3 change = current - target;
  float length = glm::length(change);
  // Scales the whole offset instead of clamping each component, so the direction to the target is
  // kept.
  if (length > maxChange) change *= maxChange / length;
  Vector3 reachable = current - change;
  Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector3 output = reachable + (change + temp) * decay;
  // A positive dot product means output lies beyond the target as seen from current.
  if (glm::dot(target - current, output - target) > 0) {
    output = target;
    velocity = Vector3(0);
  }
  return output;
}

}  // namespace Vec

}  // namespace engine
