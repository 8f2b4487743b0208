#pragma once
// The gift box of the timed reward: it shakes, grows, bursts and counts the coins into
// the racing purse; it stays open until closed, and refuses to close while it plays.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"

namespace game::Kestrum {

class RewardUIControllerRacing : public engine::Behaviour {
 public:
  engine::WeakRef<engine::GameObject> animatedGiftBox, congratsText, sunburst, reward;
  engine::WeakRef<engine::Text> rewardText;
  bool isRewarding = false;

  // Starts the animation with `rewardValue` coins, unless one is playing.
  void Reward(int rewardValue);
  // Switches the panel off, unless the animation is playing.
  void Close();

  engine::Routine CRPlayRewardAnim(int rewardValue);
};

}  // namespace game::Kestrum
