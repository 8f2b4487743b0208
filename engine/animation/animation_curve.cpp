/*
 * Evaluates a float curve from keys kept sorted by time. Evaluate first maps a time outside the
 * keys back into their range by the wrap mode, then EvaluateInside finds the two keys around it
 * and blends them with a cubic Hermite. The binary searches rely on the sorted order, which the
 * constructor and AddKey keep up.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

float PositiveMod(float x, float m) {
  float r = std::fmod(x, m);
  return r < 0 ? r + m : r;
}

float Slope(const Keyframe& a, const Keyframe& b) {
  float dt = b.time - a.time;
  return dt > 0 ? (b.value - a.value) / dt : 0.0f;
}

// Equal tangents matching the slope between the keys give a straight line, and zero tangents an
// ease. Two keys at one time collapse into a single key with the end value.
AnimationCurve TwoKeys(float t0, float v0, float t1, float v1, float slope) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v1}});
  return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // The stable sort leaves keys that share a time in the order given; such a pair makes a jump,
  // and the later one holds from that time on.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
  return TwoKeys(timeStart, valueStart, timeEnd, valueEnd, slope);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return TwoKeys(timeStart, valueStart, timeEnd, valueEnd, 0.0f);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return TwoKeys(timeStart, value, timeEnd, value, 0.0f);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
  const float first = keys_.front().time;
  const float last = keys_.back().time;
  const float span = last - first;
  WrapMode mode = WrapMode::Clamp;
  if (time < first)
    mode = preWrapMode;
  else if (time > last)
    mode = postWrapMode;
  else
    return EvaluateInside(time);

  // The remainder of an infinite time, or by a span of 0, is not a number, so both cases hold an
  // end value instead.
  if (span <= 0 || std::isinf(time)) mode = WrapMode::Clamp;
  switch (mode) {
    case WrapMode::Loop:
      // With keys from 1 to 3, time 3.5 loops to 1 + 0.5 = 1.5.
      return EvaluateInside(first + PositiveMod(time - first, span));
    case WrapMode::PingPong: {
      // With the same keys, u is 2.5, past the span of 2, so the time turns back to 1 + 1.5 = 2.5.
      float u = PositiveMod(time - first, 2 * span);
      return EvaluateInside(first + (u > span ? 2 * span - u : u));
    }
    default:
      return time < first ? keys_.front().value : keys_.back().value;
  }
}

float AnimationCurve::EvaluateInside(float time) const {
  // The search finds the first key strictly later than time, so a time exactly on a key starts the
  // segment after it.
  auto upper =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (upper == keys_.end()) return keys_.back().value;
  if (upper == keys_.begin()) return keys_.front().value;
  const Keyframe& k1 = *upper;
  const Keyframe& k0 = *(upper - 1);
  const float dt = k1.time - k0.time;
  if (dt <= 0) return k1.value;
  // Steps must leave before the blend, where an infinite tangent times a zero weight would not be
  // a number.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  const float s = (time - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per second while s runs from 0 to 1, hence the factor dt. From (0, 0) to
  // (2, 4) with slopes of 2, time 1 gives 0.5 + 2 - 0.5 = 2.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto at =
      std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto index = at - keys_.begin();
  // The neighbours keep their tangents; SetTangents has to run again if they should follow the new
  // key.
  keys_.insert(at, key);
  return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SetTangents(TangentMode mode) {
  const int n = length();
  for (int i = 0; i < n; ++i) {
    Keyframe& k = keys_[i];
    switch (mode) {
      case TangentMode::Constant:
        k.inTangent = k.outTangent = std::numeric_limits<float>::infinity();
        break;
      case TangentMode::Linear:
        // An end key borrows the slope of its only segment, and a lone key gets 0. For values 0,
        // 2, 2 at times 0, 1, 2 the middle key has slope 2 in and 0 out.
        k.inTangent = i > 0 ? Slope(keys_[i - 1], k) : (i + 1 < n ? Slope(k, keys_[i + 1]) : 0.0f);
        k.outTangent = i + 1 < n ? Slope(k, keys_[i + 1]) : k.inTangent;
        break;
      case TangentMode::Smooth:
        // The slope runs from the previous key to the next, so the same middle key gets 1 on both
        // sides.
        k.inTangent = k.outTangent = (i > 0 && i + 1 < n) ? Slope(keys_[i - 1], keys_[i + 1]) : 0.0f;
        break;
    }
  }
}

}  // namespace engine
