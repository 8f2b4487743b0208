#pragma once
// The legacy Animation component: named clips played one at a time, without a state
// machine. Each frame the playing clip advances by the scaled frame time × its speed,
// is written to the objects below, and fires its events.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_event.h"
#include "engine/animation/clip_sampler.h"
#include "engine/core/component.h"
#include "engine/core/reset_on_copy.h"

namespace engine {

// One named clip of an Animation and how far it has played.
struct AnimationState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float time = 0;  // seconds since the start; grows past the length for repeating modes
  float speed = 1;
  WrapMode wrapMode = WrapMode::Default;  // Default: the clip's, then the component's, then Once
  bool enabled = false;                   // playing

  float length() const { return clip ? clip->length : 0.0f; }
  float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
  void SetNormalizedTime(float t) { time = t * length(); }

 private:
  friend class Animation;
  double eventTime_ = 0;
  bool eventsFromStart_ = true;
};

class Animation : public Behaviour {
 public:
  // The clip Play() plays, and plays on each switch-on when playAutomatically is set.
  std::shared_ptr<AnimationClip> clip;
  bool playAutomatically = true;
  WrapMode wrapMode = WrapMode::Default;

  std::unique_ptr<Component> Clone() const override;

  // Under `name`, or the clip's own name; a second clip of one name replaces the first.
  void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name = "");
  void RemoveClip(const std::string& name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  AnimationState* GetState(const std::string& name);

  // Stops the other clips. A clip that is playing plays on; one that is not starts
  // from its time (0 once stopped or finished). False, logged once, for a clip it lacks.
  bool Play();
  bool Play(const std::string& name);
  // Stopping rewinds; the objects keep the pose they have.
  void Stop();
  void Stop(const std::string& name);
  bool isPlaying() const;
  bool IsPlaying(const std::string& name) const;

  template <class F>
  void AddEventHandler(const std::string& functionName, F&& handler) {
    events_->Add(functionName, std::forward<F>(handler));
  }
  // Registered by another component, for as long as that component lives.
  template <class F>
  void AddEventHandler(const Object& owner, const std::string& functionName, F&& handler) {
    events_->Add(owner, functionName, std::forward<F>(handler));
  }
  void RemoveEventHandler(const std::string& functionName) { events_->Remove(functionName); }

  // Steps the playing clips by `seconds`; the AnimatorSystem calls it once per frame.
  void Advance(float seconds);

  void Awake() override;
  void OnEnable() override;

 private:
  WrapMode ModeOf(const AnimationState& state) const;
  AnimationState* Find(const std::string& name);
  static void Rewind(AnimationState& state);
  void WarnOnce(const std::string& text);

  // Owned one by one so that pointers from GetState survive AddClip. A copy has the
  // same clips and settings, stopped and rewound.
  struct States : std::vector<std::unique_ptr<AnimationState>> {
    States() = default;
    States(const States& other);
  };

  // A copy has the clips and settings only: no play state, handlers or warnings.
  States states_;
  ResetOnCopy<bool> autoPlayPending_;
  int changes_ = 0;  // bumped by Play, Stop and clip changes
  ResetOnCopy<ClipSampler> sampler_;
  ResetOnCopy<AnimationEventHandlers> events_;
  ResetOnCopy<std::set<std::string>> warned_;
};

}  // namespace engine
