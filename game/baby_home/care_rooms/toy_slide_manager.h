#pragma once
// The slide: the first push of a visit gives one ride down with two reward coins, the
// second `coinRewardSpeed` seconds after the first; later pushes of the visit only show
// the tap mark.
#include "game/baby_home/care_rooms/kids_room_toy.h"
#include "engine/routine/routine.h"

namespace game {

class ToySlideManager : public KidsRoomToy {
 public:
  void TouchTheToy() override;
  // One coin now, one after coinRewardSpeed.
  void GiveACoinReward();
  engine::Routine ICoinReward2Delay();

  // The slide's own animator, which carries the slide part down.
  engine::WeakRef<engine::Animator> animatorSlideDown;
  // The ride of this visit was taken; cleared when the baby leaves the toy.
  bool IsTouchedTheToy = false;
  float coinRewardSpeed = 0.8f;
};

}  // namespace game
