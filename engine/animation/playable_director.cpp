/*
 * Steps a timeline clock and poses the objects below the director from it. Advance moves `time`,
 * Evaluate turns it into one sampler pose, and the end of the timeline loops, holds or goes
 * through Stop. Play and Pause only flip flags, so no pose is written before the next Advance or
 * Evaluate.
 */
#include "engine/animation/playable_director.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator_system.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"

namespace engine {

double TimelineAsset::duration() const {
  double end = 0;
  // A track without a clip counts by its start: a clip ending at 3 and an empty track at 4 give 4.
  for (const TimelineTrack& t : tracks) end = std::max(end, t.start + (t.clip ? t.clip->length : 0.0));
  return end;
}

const TimelineTrack* TimelineAsset::FindTrack(const std::string& trackName) const {
  for (const TimelineTrack& t : tracks)
    if (t.name == trackName) return &t;
  return nullptr;
}

std::unique_ptr<Component> PlayableDirector::Clone() const { return std::make_unique<PlayableDirector>(*this); }

void PlayableDirector::Awake() { Runtime::Current()->GetService<AnimatorSystem>().Add(this); }

void PlayableDirector::Play() {
  if (!playableAsset) {
    Log::Warning("PlayableDirector on '" + gameObject()->name + "' has no timeline to play");
    return;
  }
  started_ = true;
  playing_ = true;
}

void PlayableDirector::Pause() { playing_ = false; }

void PlayableDirector::Stop() {
  if (!started_) return;
  // Reset before the event is raised, so a handler that calls Play is not undone here.
  started_ = false;
  playing_ = false;
  time = 0;
  stopped.Raise(*this);
}

void PlayableDirector::Evaluate() {
  if (!playableAsset) return;
  sampler_->Begin(*gameObject());
  sampler_->BeginLayer(1);
  // A finished clip keeps its last frame: with start 2, length 3 and time 7 it is sampled at 3,
  // not 5.
  for (const TimelineTrack& t : playableAsset->tracks)
    if (t.clip && time >= t.start)
      sampler_->Add(t.clip, static_cast<float>(std::min(time - t.start, static_cast<double>(t.clip->length))), 1);
  sampler_->Apply();
}

void PlayableDirector::Advance(float seconds) {
  if (!playing_ || !playableAsset) return;
  const double end = duration();
  time = time + seconds;
  if (time < end) {
    Evaluate();
    return;
  }
  if (extrapolationMode == DirectorWrapMode::Loop && end > 0) {
    time = std::fmod(time, end);
    Evaluate();
    return;
  }
  // The last frame is shown before holding or stopping.
  time = end;
  // Evaluate can run callbacks that destroy this director, so no member may be touched afterwards
  // without this check.
  WeakRef<PlayableDirector> self(this);
  Evaluate();
  if (self && extrapolationMode != DirectorWrapMode::Hold) Stop();
}

}  // namespace engine
