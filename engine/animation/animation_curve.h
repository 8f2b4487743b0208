#pragma once
// A float over time made of keyframes: Hermite segments between keys, and a wrap mode
// for times before the first key and after the last.
#include <vector>

namespace engine {

// How a time outside a curve's keys or a clip's length maps back into it. Clamp and
// Once are one mode (hold the end value); ClampForever differs only for the legacy
// Animation, which keeps playing instead of stopping.
enum class WrapMode { Default, Once, Clamp = Once, Loop, PingPong, ClampForever };

struct Keyframe {
  float time = 0;  // seconds
  float value = 0;
  // Slopes (value per second) into and out of the key. An infinite slope makes a step:
  // the segment holds the earlier key's value.
  float inTangent = 0;
  float outTangent = 0;
};

// How tangents are derived from the key values: straight lines between keys, a smooth
// curve through the keys that is flat at both ends, or steps.
enum class TangentMode { Linear, Smooth, Constant };

class AnimationCurve {
 public:
  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  AnimationCurve() = default;
  // Keys in any order; they are sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat at both ends: eases in and out.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // 0 for a curve without keys.
  float Evaluate(float time) const;

  // Inserts a key in time order and returns its index; -1 (nothing added) when a key
  // already sits at that time.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
  void RemoveKey(int index);
  void SetTangents(TangentMode mode);

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

 private:
  float EvaluateInside(float time) const;

  std::vector<Keyframe> keys_;
};

}  // namespace engine
