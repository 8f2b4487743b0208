#pragma once
// The full-screen reward panel that a watched hub-offer video opens, built by its
// template and named "Full_Screen_Reward_Received" (the panel is its own control): it
// hands over the offer's reward once, plays "Close" and is destroyed once its animator
// reaches "Destroy".
#include "engine/core/game_object.h"
#include "engine/routine/routine.h"

namespace game {

class Main;
class FormComponents;

class FullScreenRewardReceived : public engine::Behaviour {
 public:
  // A panel whose animator never reaches "Destroy" goes after this many seconds.
  static constexpr float MAX_CLOSE_SECONDS = 2;

  void Initialize(Main* m) { main = m; }
  void ShowFullScreenReward();
  // The reward of the offer pressed last (25 sleep or 25 coins), once per shown panel.
  void ReceivedReward();
  // Closes without the reward.
  void Hide();

  engine::WeakRef<engine::GameObject> parentRewardReceived;
  // Builds a reward panel on a new full-screen element.
  engine::Recipe prefabFullScreenRewardReceived;
  engine::WeakRef<FormComponents> formComponents;
  bool IsFullScreenSleepRewardReceived = false;
  engine::WeakRef<Main> main;

 private:
  void Close();
  bool IsSleepReward() const;
  void DestroyPanels();
  engine::Routine IDestroyAfterClose();
  bool closing_ = false;
};

}  // namespace game
