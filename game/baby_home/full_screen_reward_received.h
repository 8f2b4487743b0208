#pragma once
// The full-screen reward panel that a watched hub-offer video opens: its control hands
// over the offer's reward once. Least form until the hub's reward panels land: the panel
// is this component's own object, and the offer is the reward type of the video shown.
#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace game {

class Main;

class FullScreenRewardReceived : public engine::Behaviour {
 public:
  static constexpr const char* BUTTON_TAKE_REWARD = "Button_Take_Reward";

  void Initialize(Main* m) { main = m; }
  // Shows the panel for the video just watched.
  void ShowFullScreenReward();
  // The panel's control: the reward (25 coins or 25 sleep), once per shown panel, then closes.
  void ReceivedReward();
  // Closes without the reward.
  void Hide();

  engine::WeakRef<Main> main;
  engine::WeakRef<engine::Text> textReward;
  // The shown reward was already taken.
  bool IsFullScreenSleepRewardReceived = false;
  // The shown panel pays sleep, not coins.
  bool isSleepReward = false;
};

}  // namespace game
