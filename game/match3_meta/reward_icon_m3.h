#pragma once
// The reward popup's picture and words: coins (0), a life (1) or a prize of the wheel.
#include "engine/core/component.h"

class RewardWheelM3;

class RewardIconM3 : public engine::Behaviour {
 public:
  // Pictures by index: coins, life.
  static constexpr const char* PICTURES[] = {"🪙", "💖"};

  // Sets the picture; 0 and 1 also set the headline and the reward's name.
  void SetIconSprite(int index);
  // A copy of the wheel's prize slot as the picture, with its words.
  void SetWheelReward(const RewardWheelM3& reward);
};
