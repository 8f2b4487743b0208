#pragma once
// The ad consent update.
// Least form that records the hub's calls, to be completed by the ads layer.
#include "engine/core/component.h"

namespace game {

class AdMobGDPR : public engine::Behaviour {
 public:
  void InitGDPRMessage() { ++initCalls; }

  int initCalls = 0;
};

}  // namespace game
