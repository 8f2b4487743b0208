#pragma once
// Code on the kids room's animator states: the baby's fun sound on entering a toy-fun
// state, the end of a slide ride on leaving the slide-down state, and a reward coin
// counted and removed when its animation is left.
#include "engine/animation/state_machine_behaviour.h"

namespace game {

class AudioToyFunBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override;
};

class EventSlideExit : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override;
};

class CoinRewardDestroyer : public engine::StateMachineBehaviour {
 public:
  // Removes the coin this animator plays: with two coins alive a lookup by name could
  // take the other one, leaving it uncounted and this one astray.
  void OnStateExit(engine::Animator& coin, const engine::AnimatorStateInfo&, int) override;
};

}  // namespace game
