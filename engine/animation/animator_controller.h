#pragma once
// An animator controller as data: parameters, and layers of named states with lengths,
// optional clips, transitions and state behaviours. Built in code by a scene builder or
// loaded from JSON under assets/animators/. Shared by every animator that plays it.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_machine_behaviour.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

// If / IfNot test a bool or trigger; Greater, Less, Equals, NotEqual compare an int or
// float parameter with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorStateTransition {
  std::string destinationState;  // in the same layer
  std::vector<AnimatorCondition> conditions;
  // With an exit time the transition waits until the source state's normalized time
  // reaches it (every loop, for a looping state and an exit time below 1). A transition
  // needs an exit time or a condition.
  bool hasExitTime = false;
  float exitTime = 1;
  // Seconds when fixed, else a share of the source state's length.
  bool hasFixedDuration = false;
  float duration = 0;
  float offset = 0;  // share of the destination's length to start at
  // Any-state transitions only: may restart the state that is playing.
  bool canTransitionToSelf = true;

  AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, std::string parameter, float threshold = 0);
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds; above 0 (an animator takes any other value as 1)
  bool loop = false;
  float speed = 1;
  std::shared_ptr<AnimationClip> clip;               // may be empty: a state that only takes time
  std::vector<AnimatorStateTransition> transitions;  // tried in order
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;

  AnimatorStateTransition& AddTransition(std::string destination);
  void AddBehaviour(std::shared_ptr<StateMachineBehaviour> behaviour);
};

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1;   // the base layer (0) always weighs 1
  std::string defaultState;  // empty: the first state
  // A deque so references from AddState stay valid as states are added.
  std::deque<AnimatorState> states;
  // Tried before the playing state's own; they need a condition (exit times do not apply).
  std::vector<AnimatorStateTransition> anyStateTransitions;

  AnimatorState& AddState(std::string name, float length = 1, bool loop = false);
  AnimatorStateTransition& AddAnyStateTransition(std::string destination);
  int FindState(const std::string& name) const;  // -1: none
  int defaultStateIndex() const;                 // -1: no states
};

class AnimatorController {
 public:
  std::string name;
  std::deque<AnimatorControllerLayer> layers;
  std::vector<AnimatorControllerParameter> parameters;

  AnimatorControllerLayer& AddLayer(std::string name, float weight = 1);
  // A second parameter of one name replaces the first.
  void AddParameter(AnimatorControllerParameter parameter);
  void AddParameter(std::string name, AnimatorControllerParameterType type);
  int FindParameter(const std::string& name) const;  // -1: none
  int FindLayer(const std::string& name) const;      // -1: none

  // Problems that would make states unreachable or conditions meaningless, one line each.
  std::vector<std::string> Validate() const;

  // A controller asset from assets/ (JSON, "animators/button"), or nullptr with the
  // reason logged. Cached: every caller gets the same controller.
  static std::shared_ptr<AnimatorController> Load(const std::string& path);
};

}  // namespace engine
