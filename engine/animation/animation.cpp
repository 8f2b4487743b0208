/*
 * Plays named clips on a game object. Play switches one state on; each Advance then moves it
 * forward, fires the events it passed, writes its pose and rewinds it once it has finished. Event
 * handlers run in the middle of that step and may call back into the same component. Playing,
 * stopping, adding or removing a clip therefore bumps changes_, and Advance drops the rest of its
 * step when the count has moved.
 */
#include "engine/animation/animation.h"

#include <algorithm>

#include "engine/animation/animator_system.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"

namespace engine {

// The list owns its states through unique_ptr, so each one is copied into an allocation of its
// own.
Animation::States::States(const States& other) : vector() {
  for (const auto& s : other) Rewind(*emplace_back(std::make_unique<AnimationState>(*s)));
}

std::unique_ptr<Component> Animation::Clone() const { return std::make_unique<Animation>(*this); }

void Animation::Awake() { Runtime::Current()->GetService<AnimatorSystem>().Add(this); }

// The automatic play waits for the next frame: a builder sets the clip after adding the
// component, which already switches it on.
void Animation::OnEnable() { autoPlayPending_ = playAutomatically; }

void Animation::WarnOnce(const std::string& text) {
  if (warned_->insert(text).second) Log::Warning(text);
}

AnimationState* Animation::Find(const std::string& name) {
  for (auto& s : states_)
    if (s->name == name) return s.get();
  return nullptr;
}

AnimationState* Animation::GetState(const std::string& name) { return Find(name); }

void Animation::AddClip(std::shared_ptr<AnimationClip> added, const std::string& name) {
  if (!added) {
    WarnOnce("Animation on '" + gameObject()->name + "': AddClip without a clip");
    return;
  }
  const std::string key = name.empty() ? added->name : name;
  ++changes_;
  // Only the clip is swapped: the state keeps its time, speed and enabled flag, and pointers from
  // GetState stay valid.
  if (AnimationState* s = Find(key)) {
    s->clip = std::move(added);
    return;
  }
  auto s = std::make_unique<AnimationState>();
  s->name = key;
  s->clip = std::move(added);
  states_.push_back(std::move(s));
}

void Animation::RemoveClip(const std::string& name) {
  ++changes_;
  std::erase_if(states_, [&](const auto& s) { return s->name == name; });
}

bool Animation::Play() {
  if (!clip) {
    WarnOnce("Animation on '" + gameObject()->name + "' has no clip to play");
    return false;
  }
  // A state already holding this clip is played under whatever name it has. Otherwise the clip is
  // added under its own name, replacing any clip already stored there.
  for (auto& s : states_)
    if (s->clip == clip) return Play(s->name);
  AddClip(clip);
  return Play(clip->name);
}

bool Animation::Play(const std::string& name) {
  AnimationState* target = Find(name);
  if (!target) {
    WarnOnce("Animation on '" + gameObject()->name + "': no clip '" + name + "' to play");
    return false;
  }
  ++changes_;
  // An explicit play before the first Advance cancels the pending automatic one, which would
  // otherwise stop it.
  autoPlayPending_ = false;
  for (auto& s : states_)
    if (s.get() != target && s->enabled) Rewind(*s);
  // A fresh start counts events from the state's current time, that time included, so an event at
  // 0 fires on the first step. A clip already playing keeps its event position and does not repeat
  // events.
  if (!target->enabled) {
    target->enabled = true;
    target->eventTime_ = target->time;
    target->eventsFromStart_ = true;
  }
  return true;
}

// The event position is left alone, since Play sets it anew when it switches the state on.
void Animation::Rewind(AnimationState& state) {
  state.enabled = false;
  state.time = 0;
}

void Animation::Stop() {
  ++changes_;
  for (auto& s : states_) Rewind(*s);
}

void Animation::Stop(const std::string& name) {
  ++changes_;
  if (AnimationState* s = Find(name)) Rewind(*s);
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

bool Animation::IsPlaying(const std::string& name) const {
  return std::any_of(states_.begin(), states_.end(), [&](const auto& s) { return s->name == name && s->enabled; });
}

WrapMode Animation::ModeOf(const AnimationState& state) const {
  if (state.wrapMode != WrapMode::Default) return state.wrapMode;
  if (state.clip && state.clip->wrapMode != WrapMode::Default) return state.clip->wrapMode;
  return wrapMode != WrapMode::Default ? wrapMode : WrapMode::Once;
}

void Animation::Advance(float seconds) {
  if (autoPlayPending_) {
    autoPlayPending_ = false;
    if (clip) {
      Stop();
      Play();
    }
  }
  WeakRef<Animation> self(this);
  // Read after the automatic play, whose own Stop and Play bump the count.
  const int changes = changes_;
  std::vector<AnimationState*> finished;

  for (auto& owned : states_) {
    AnimationState& s = *owned;
    if (!s.enabled || !s.clip) continue;
    const WrapMode mode = ModeOf(s);
    const float length = s.length();
    s.time += seconds * s.speed;
    // With length 1, a Once clip at 0.95 stepped by 0.1 reaches 1.05 and is set back to 1, so
    // events at the very end still fire and the last pose is exact.
    const bool ends = mode == WrapMode::Once && (s.speed >= 0 ? s.time >= length : s.time <= 0);
    if (ends) {
      s.time = s.speed >= 0 ? length : 0.0f;
      finished.push_back(&s);
    }
    const double from = s.eventTime_;
    const bool inclusive = s.eventsFromStart_;
    s.eventTime_ = s.time;
    s.eventsFromStart_ = false;
    const auto played = s.clip;  // a handler may replace the state's clip
    bool intact = true;
    played->ForEachEventBetween(from, s.time, inclusive, length, mode, [&](const AnimationEvent& e) {
      const bool answered = events_->Dispatch(e);
      // The handler may have destroyed this component, so no member is touched before this test.
      if (!self) return intact = false;
      if (!answered)
        WarnOnce("Animation on '" + gameObject()->name + "': no function '" + e.functionName +
                 "' answers an event of clip '" + played->name + "'");
      return intact = changes_ == changes;
    });
    // A handler that plays, stops or changes clips has the last word this frame.
    if (!intact) return;
  }

  sampler_->Begin(*gameObject());
  sampler_->BeginLayer(1);
  for (auto& s : states_)
    if (s->enabled && s->clip) sampler_->Add(s->clip, WrapClipTime(s->time, s->length(), ModeOf(*s)), 1);
  sampler_->Apply();
  // Writing the pose can switch objects on or off, so the component and the count are checked
  // again before the pointers in finished are used.
  if (!self || changes_ != changes) return;
  // Finished states are rewound only now, because the sampling above skips states that are not
  // enabled.
  for (AnimationState* s : finished) Rewind(*s);
}

}  // namespace engine
