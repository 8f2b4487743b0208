#pragma once
// Plays an animator controller on its object: each layer is in one state (or crossing
// from one to the next), state times advance once per frame by the frame time × speed,
// transitions follow the parameters, clips are written to the objects below, state
// behaviours hear entries and exits, and clip events call named functions.
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animation_event.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_state_info.h"
#include "engine/animation/clip_sampler.h"
#include "engine/core/component.h"
#include "engine/core/reset_on_copy.h"

namespace engine {

enum class AnimatorUpdateMode {
  Normal,        // scaled frame time: stops while the time scale is 0
  UnscaledTime,  // runs while the game is paused (menus)
};

class Animator : public Behaviour {
 public:
  // Passed as Play's normalized time: from the start, unless the state is already
  // playing, in which case it plays on. To restart a state that is playing, pass 0.
  static constexpr float FROM_START_UNLESS_PLAYING = -std::numeric_limits<float>::infinity();

  // Assigning another controller (or none) starts afresh at the next call or frame.
  std::shared_ptr<AnimatorController> runtimeAnimatorController;
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  // When false, switching the animator or its object off resets states and parameters.
  bool keepAnimatorStateOnDisable = false;

  std::unique_ptr<Component> Clone() const override;

  // Switches at once, without a transition. Layer -1: the first layer holding the state.
  // An unknown state is logged once and ignored.
  void Play(const std::string& stateName, int layer = -1, float normalizedTime = FROM_START_UNLESS_PLAYING);
  // A transition lasting `normalizedTransitionDuration` × the target state's length,
  // the target starting at `normalizedTimeOffset` of its length. A cross-fade towards
  // the state a layer is already crossing to is ignored.
  void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = 0);
  void CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer = -1,
                            float fixedTimeOffset = 0);

  // Empty info (IsName false) for a layer that does not exist or has no next state.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
  bool IsInTransition(int layer);
  bool HasState(int layer, const std::string& stateName);
  int GetLayerIndex(const std::string& layerName);  // -1: none
  int layerCount();
  float GetLayerWeight(int layer);
  void SetLayerWeight(int layer, float weight);

  // Unknown parameters and wrong types are logged once and ignored; getters give the
  // type's zero.
  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  // Stays set until a transition that tests it fires, or ResetTrigger.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetBool(const std::string& name);
  int GetInteger(const std::string& name);
  float GetFloat(const std::string& name);

  // Back to the default states and parameter values; tracks look their targets up again.
  void Rebind();

  // A named function that clip events call.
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

  // Steps the animator by `seconds` of its clock (before `speed`); the AnimatorSystem
  // calls it once per frame.
  void Advance(float seconds);

  void Awake() override;
  void OnDisable() override;

 private:
  struct Slot {
    int state = -1;
    double time = 0;       // seconds since the state began (offset included)
    double eventTime = 0;  // events are fired up to here
    bool eventsFromStart = true;
  };
  struct Layer {
    const AnimatorControllerLayer* def = nullptr;  // in the bound controller (a deque: it stays put)
    Slot current;
    Slot next;  // state >= 0 while crossing
    float transitionDuration = 0;
    float transitionElapsed = 0;
    float weight = 1;
    int generation = 0;  // bumped by every state change
  };
  struct Notice {
    bool enter;
    int layer;
    int state;
    AnimatorStateInfo info;
  };
  using Type = AnimatorControllerParameterType;

  bool EnsureBound();
  void Unbind();
  bool ResolveState(const std::string& stateName, int layer, const char* caller, int& layerIndex, int& stateIndex);
  bool ValidLayer(int layer, const char* caller);
  const AnimatorState& StateOf(int layer, const Slot& slot) const;
  AnimatorStateInfo InfoOf(int layer, const Slot& slot) const;
  static Slot Begin(int state, double time);
  void Notify(bool enter, int layer, const Slot& slot);
  void Leave(int layer, Slot& slot);
  void StartTransition(int layer, int state, float seconds, float offsetSeconds);
  void FinishTransition(int layer);

  // Frame steps; each returns false when a callback reset or destroyed the animator.
  bool FlushNotices();
  bool StepLayer(int layer, float dt);
  bool FireEvents(int layer, bool next);
  void TryTransitions(int layer, double previousNormalized, double normalized);
  bool ConditionsHold(const AnimatorStateTransition& t);
  void ConsumeTriggers(const AnimatorStateTransition& t);
  bool HasClipToSample() const;
  void Sample();

  int ParameterIndex(const std::string& name, Type wanted, const char* caller);
  void WarnOnce(const std::string& text);

  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  // The controller as bound to this animator's objects, and its play state.
  struct Run {
    std::shared_ptr<AnimatorController> bound;
    int resets = 0;  // bumped whenever the play state is rebuilt
    std::vector<Layer> layers;
    std::vector<Value> values;
    std::vector<Notice> notices;
    // States left during this frame's step: their last frame is written under the new one.
    std::vector<std::pair<int, Slot>> left;
    ClipSampler sampler;
  };

  // A copy has the set-up only: it binds afresh, and has no handlers and no warnings yet.
  ResetOnCopy<Run> run_;
  ResetOnCopy<AnimationEventHandlers> events_;
  ResetOnCopy<std::set<std::string>> warned_;
};

}  // namespace engine
