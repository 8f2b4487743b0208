#pragma once
// The reward popup's picture and words: coins (0) or a life (1).
#include "engine/core/component.h"

class RewardIconM3 : public engine::Behaviour {
 public:
  // Pictures by index: coins, life.
  static constexpr const char* PICTURES[] = {"🪙", "💖"};

  // Sets the picture; 0 and 1 also set the headline and the reward's name.
  void SetIconSprite(int index);
};
