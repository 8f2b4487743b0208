#pragma once
// A button offering hints for a rewarded video. Its three handlers are connected to no ad
// source: the puzzle asks for its videos through the game manager. Used by nothing in the app.
#include "engine/core/component.h"

namespace game {

class RewardAdButtonZM : public engine::Behaviour {
 public:
  int hintsToReward = 1;

  // A video is ready: the button shows.
  void OnRewardAdLoaded();
  void OnRewardAdClosed();
  // Grants the hints and shows the popup "reward_ad_granted".
  void OnRewardAdGranted();
};

}  // namespace game
