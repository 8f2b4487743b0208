#pragma once
// The rate prompt and the how-to-play dialog at launch. Least form: records the start-up
// check; to be completed with the rate prompt.
#include "engine/core/component.h"

namespace game {

class Main;

class RatingManager : public engine::Behaviour {
 public:
  void CheckRatingAndHowToplay() { ++checkCalls; }

  engine::WeakRef<Main> main;
  int checkCalls = 0;
};

}  // namespace game
