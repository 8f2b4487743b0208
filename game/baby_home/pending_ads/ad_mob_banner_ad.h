#pragma once
// The banner on "Badge_Images".
// Least form that records the hub's calls, to be completed by the ads layer.
#include "engine/core/component.h"

namespace game {

class AdMobBannerAd : public engine::Behaviour {
 public:
  void Initialize() { ++initializeCalls; }

  int initializeCalls = 0;
};

}  // namespace game
