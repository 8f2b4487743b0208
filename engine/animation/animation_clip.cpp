/*
 * Holds a clip's keyed tracks and timed events, and maps running playback time onto them. A track
 * splits its keys into one curve per channel and samples them together again as a vector. Playback
 * time keeps growing across repeats: WrapClipTime folds it into the clip to find the pose, while
 * ForEachEventBetween unfolds each event into every pass it could fall in.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_json.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
// Repeats shown at most per call: a very short looping clip stepped by a long frame
// would otherwise fire its events thousands of times in one frame.
constexpr long MAX_PASSES_PER_STEP = 1000;
}  // namespace

int ClipTrack::ChannelCount(TrackProperty property) {
  switch (property) {
    case TrackProperty::Color:
      return 4;
    case TrackProperty::Active:
      return 1;
    default:
      return 3;
  }
}

ClipTrack::ClipTrack(std::string trackPath, TrackProperty trackProperty, const std::vector<TrackKey>& keys,
                     TangentMode interpolation)
    : path(std::move(trackPath)), property(trackProperty) {
  // Only the first n components of each key's value are used, so an Active track reads just x.
  const int n = ChannelCount(property);
  if (property == TrackProperty::Active) interpolation = TangentMode::Constant;
  channels.resize(n);
  for (int c = 0; c < n; ++c) {
    std::vector<Keyframe> frames;
    frames.reserve(keys.size());
    for (const TrackKey& k : keys) frames.push_back(Keyframe{k.time, k.value[c]});
    channels[c] = AnimationCurve(std::move(frames));
    // Tangents are set after the curve's constructor has sorted the keys, because slopes depend on
    // neighbouring keys.
    channels[c].SetTangents(interpolation);
  }
}

Vector4 ClipTrack::Sample(float time) const {
  Vector4 out{0, 0, 0, 0};
  // The bound of 4 protects the vector, as channels is public and can hold more curves.
  for (std::size_t c = 0; c < channels.size() && c < 4; ++c) out[static_cast<int>(c)] = channels[c].Evaluate(time);
  return out;
}

float ClipTrack::lastKeyTime() const {
  float last = 0;
  for (const AnimationCurve& curve : channels)
    if (!curve.keys().empty()) last = std::max(last, curve.keys().back().time);
  return last;
}

void AnimationClip::AddEvent(AnimationEvent event) {
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

void AnimationClip::ForEachEventBetween(double from, double to, bool fromInclusive, float period, WrapMode mode,
                                        const std::function<bool(const AnimationEvent&)>& fire) const {
  // A clip of no length or a step that runs backwards fires nothing.
  if (events_.empty() || period <= 0 || to < from || (to == from && !fromInclusive)) return;
  auto inWindow = [&](double t) { return (t > from || (fromInclusive && t == from)) && t <= to; };
  const bool repeats = mode == WrapMode::Loop || mode == WrapMode::PingPong;
  if (!repeats) {
    for (const AnimationEvent& e : events_)
      if (e.time <= period && inWindow(e.time) && !fire(e)) return;
    return;
  }
  // Floor, unlike a plain cast, puts negative times in the pass before 0: with period 2, -0.5
  // belongs to pass -1.
  long firstPass = static_cast<long>(std::floor(from / period));
  const long lastPass = static_cast<long>(std::floor(to / period));
  // When a step spans too many passes, the earliest are dropped and the latest kept.
  firstPass = std::max(firstPass, lastPass - MAX_PASSES_PER_STEP);
  for (long pass = firstPass; pass <= lastPass; ++pass) {
    const double start = static_cast<double>(pass) * period;
    const bool backwards = mode == WrapMode::PingPong && (pass % 2 != 0);
    const int n = static_cast<int>(events_.size());
    for (int i = 0; i < n; ++i) {
      const AnimationEvent& e = events_[backwards ? n - 1 - i : i];
      if (e.time > period) continue;
      // With period 2, an event at 0.5 falls at 2.5 in pass 1 of a Loop, but at 2 + (2 - 0.5) =
      // 3.5 in PingPong, where that pass runs backwards.
      const double at = start + (backwards ? period - e.time : e.time);
      if (inWindow(at) && !fire(e)) return;
    }
  }
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& path) {
  RegisterAnimationLoaders();
  return Resources::Load<AnimationClip>(path);
}

float WrapClipTime(double time, float period, WrapMode mode) {
  if (period <= 0 || std::isnan(time)) return 0;
  switch (mode) {
    case WrapMode::Loop: {
      // The remainder takes the sign of time, so with period 2, -0.5 is lifted to 1.5; 4.5 gives
      // 0.5.
      double r = std::fmod(time, static_cast<double>(period));
      return static_cast<float>(r < 0 ? r + period : r);
    }
    case WrapMode::PingPong: {
      // A full cycle is there and back: with period 2, time 3 lies past the turn and shows 4 - 3 =
      // 1.
      double r = std::fmod(time, 2.0 * period);
      if (r < 0) r += 2.0 * period;
      return static_cast<float>(r > period ? 2.0 * period - r : r);
    }
    default:
      return static_cast<float>(std::clamp(time, 0.0, static_cast<double>(period)));
  }
}

}  // namespace engine
