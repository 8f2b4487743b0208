#pragma once
// A timeline player: plays a timeline asset (named tracks, each a clip starting at a
// time) on the objects below its own, by the scaled frame time.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_sampler.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/reset_on_copy.h"

namespace engine {

struct TimelineTrack {
  std::string name;
  double start = 0;                     // seconds into the timeline
  std::shared_ptr<AnimationClip> clip;  // may be empty: a track that only marks time
};

struct TimelineAsset {
  std::string name;
  std::vector<TimelineTrack> tracks;

  // The end of the last track's clip, in seconds.
  double duration() const;
  const TimelineTrack* FindTrack(const std::string& trackName) const;  // nullptr: none
};

enum class PlayState { Paused, Playing };

// What happens at the end: stop (time back to 0, `stopped` raised), hold the last
// frame while still playing, or loop.
enum class DirectorWrapMode { None, Hold, Loop };

class PlayableDirector : public Behaviour {
 public:
  std::shared_ptr<TimelineAsset> playableAsset;
  DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
  // Seconds; a copy starts at 0, stopped.
  ResetOnCopy<double> time;
  // Raised once each time playback stops: at the end (None) or by Stop().
  ResetOnCopy<Event<PlayableDirector&>> stopped;

  std::unique_ptr<Component> Clone() const override;

  // Starts from `time`, or resumes when paused; nothing while already playing.
  void Play();
  void Pause();
  // Ends playback: time back to 0 and `stopped` raised. Nothing when not started.
  void Stop();
  // Writes the timeline's pose at `time` now.
  void Evaluate();

  double duration() const { return playableAsset ? playableAsset->duration() : 0.0; }
  PlayState state() const { return playing_ ? PlayState::Playing : PlayState::Paused; }

  // Steps playback by `seconds`; the AnimatorSystem calls it once per frame.
  void Advance(float seconds);

  void Awake() override;

 private:
  // Play state; a copy is stopped and writes its own objects.
  ResetOnCopy<bool> started_;  // between Play and Stop, playing or paused
  ResetOnCopy<bool> playing_;
  ResetOnCopy<ClipSampler> sampler_;
};

}  // namespace engine
