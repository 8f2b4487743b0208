#pragma once
// Code attached to an animator state: told each time an animator enters or leaves it.
#include "engine/animation/animator_state_info.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  // Once per entry and once per exit, in the animator's update after the change. One
  // behaviour object serves every animator that shares the controller.
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
};

}  // namespace engine
