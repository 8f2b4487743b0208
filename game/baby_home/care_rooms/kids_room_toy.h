#pragma once
// What the four toys share: the hint hand until the first push, the toys' tap mark at the
// pointer on every push, and reward coins made under the toys' coin container.
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"

namespace game {

class MainKidsRoom;

class KidsRoomToy : public engine::Behaviour {
 public:
  // The push button's action.
  virtual void TouchTheToy() = 0;
  void Initialize(MainKidsRoom* root);
  void HideHintGesture();

  engine::WeakRef<engine::Animator> hintHandAnimator;
  engine::WeakRef<engine::GameObject> transformContainerCoinReward;
  // Its copies are "Coin_Reward_Toy(Clone)".
  engine::WeakRef<engine::GameObject> coinReward;
  engine::WeakRef<MainKidsRoom> main;

 protected:
  // The hint hand goes and the toys' tap mark shows at the pointer.
  void BeginPush();
  void SpawnRewardCoin();
  // The baby sits in this toy. The reward checks ask this rather than "in a toy": a toy
  // spun up and left would otherwise pay while the baby sits in another one.
  bool IsBabyIn(int toy) const;
  engine::Animator* BabyAnimator() const;
};

}  // namespace game
