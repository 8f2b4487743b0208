#pragma once
// The carousel on "Toy_Carousel": every push adds speed (degrees per second), it loses 1
// every 2 s by itself, plays its music while faster than 9, and pays a reward coin every
// 10 s while faster than max / 1.2 with the baby on it.
#include "engine/core/transform.h"
#include "engine/ui/slider.h"
#include "game/baby_home/care_rooms/kids_room_toy.h"

namespace game {

class ToyCarouselManager : public KidsRoomToy {
 public:
  void TouchTheToy() override;
  void GiveACoinReward();
  void StopTheToy();

  void Update() override;

  engine::WeakRef<engine::Slider> slider;
  engine::WeakRef<engine::Transform> transformCarousel;
  bool IsProcessing = false;
  float timerCoinReward = 0;
  float timerStop = 0;
  float speed = 0;
  float max = 140;
  float minAudioStartStop = 9;
  float timerSlowDownMaxTime = 2;
  float crossFadeTime = 0.2f;
};

}  // namespace game
