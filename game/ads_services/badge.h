#pragma once
// The cross-promotion badge.
// Least form that records the hub's calls, to be completed with the rate prompt and badge.
#include "engine/core/component.h"

namespace game {

class Badge : public engine::Behaviour {
 public:
  void Initialize() { ++initializeCalls; }

  int initializeCalls = 0;
};

}  // namespace game
