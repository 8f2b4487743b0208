#pragma once
// An animation clip: tracks that move, scale, turn, tint or switch objects found by a
// path below the animated object, and events that call a named function at a time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/math.h"

namespace engine {

// What a track changes on its target.
enum class TrackProperty {
  LocalPosition,     // x, y, z
  LocalScale,        // x, y, z
  LocalEulerAngles,  // x, y, z in degrees, written as the local rotation
  Color,             // r, g, b, a through the target's Colorable
  Active,            // on when the value is 0.5 or more (SetActive)
};

// One keyed value of a track; the constructor fits the property's channels.
struct TrackKey {
  float time = 0;  // seconds into the clip
  Vector4 value{0, 0, 0, 0};

  TrackKey(float t, Vector3 v) : time(t), value(v, 0) {}
  TrackKey(float t, const Color& c) : time(t), value(c.r, c.g, c.b, c.a) {}
  TrackKey(float t, bool on) : time(t), value(on ? 1.0f : 0.0f, 0, 0, 0) {}
};

class ClipTrack {
 public:
  std::string path;  // "A/B" below the animated object; empty: the object itself
  TrackProperty property = TrackProperty::LocalPosition;
  // One curve per channel of the property (3, 4, or 1 for Active).
  std::vector<AnimationCurve> channels;

  ClipTrack() = default;
  // Switch tracks are always stepped, whatever `interpolation` says.
  ClipTrack(std::string path, TrackProperty property, const std::vector<TrackKey>& keys,
            TangentMode interpolation = TangentMode::Linear);

  static int ChannelCount(TrackProperty property);
  // The channels at `time` (seconds into the clip); unused channels are 0.
  Vector4 Sample(float time) const;
  // Time of the last key on any channel.
  float lastKeyTime() const;
};

struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

class AnimationClip {
 public:
  std::string name;
  float length = 1;  // seconds
  // How the legacy Animation plays the clip; the animator takes looping from its state.
  WrapMode wrapMode = WrapMode::Default;
  std::vector<ClipTrack> tracks;

  // Keeps the events in time order (events at one time stay in the order added).
  void AddEvent(AnimationEvent event);
  const std::vector<AnimationEvent>& events() const { return events_; }

  // Calls `fire` for every event met while a playback of this clip that repeats every
  // `period` seconds goes from `from` to `to` seconds since its start: events after
  // `from` (or at it, when `fromInclusive`) up to and including `to`, pass by pass in
  // time order (PingPong passes backwards on odd passes). Loop and PingPong repeat;
  // every other mode plays one pass. Stops early when `fire` returns false.
  void ForEachEventBetween(double from, double to, bool fromInclusive, float period, WrapMode mode,
                           const std::function<bool(const AnimationEvent&)>& fire) const;

  // A clip asset from assets/ (JSON), or nullptr with the reason logged.
  static std::shared_ptr<AnimationClip> Load(const std::string& path);

 private:
  std::vector<AnimationEvent> events_;
};

// The clip time shown `time` seconds after the start of a playback that repeats every
// `period` seconds: wrapped for Loop, mirrored for PingPong, else held within [0, period].
float WrapClipTime(double time, float period, WrapMode mode);

}  // namespace engine
