#pragma once
// The interstitial on "Badge_Images".
// Least form that records the hub's calls, to be completed by the ads layer.
#include <vector>

#include "engine/core/component.h"

namespace game {

class AdMobInterstitialAd : public engine::Behaviour {
 public:
  void Initialize() { ++initializeCalls; }
  // Asks for an interstitial after `seconds`; the ads layer applies its cool-down.
  void ShowInterstitialAfterWhile(float seconds) { requests.push_back(seconds); }

  int initializeCalls = 0;
  std::vector<float> requests;
};

}  // namespace game
