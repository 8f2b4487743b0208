#pragma once
// The two swings, one class: every push raises the target amplitude, the swing eases
// toward it and it decays by itself to about 0.02; the seated swing squeaks, and pays a
// reward coin every 10 s while the target is above half its top with the baby in it. The
// plain swing sways about its z axis, the basket swing about its x axis.
#include <string>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/ui/slider.h"
#include "game/baby_home/care_rooms/kids_room_toy.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"

namespace game {

class ToySwingManager : public KidsRoomToy {
 public:
  enum class Axis { X, Z };

  // Also records the swing's rotation at rest.
  void Initialize(MainKidsRoom* root);
  void TouchTheToy() override;
  void GiveACoinReward();

  void Update() override;

  engine::WeakRef<engine::Slider> slider;
  engine::WeakRef<engine::Transform> swingTransform;
  bool IsProcessing = false;
  engine::Quaternion startPos = engine::Quat::identity;
  float directionMin = 0;
  float directionNext = 0;
  float delta = 1.5f;
  float speed = 2;
  float decreaseValue = 0.01f;
  float directionMax = 0.5f;
  float increaseValue = 0.02f;
  float timerSlowDownMaxTime = 1;
  float timerSwingMaxTime = 1.5f;
  float crossFadeTime = 0.2f;
  float timerSlowDown = 0;
  float timerSwingAudio = 0;
  float timerCoinReward = 0;

 protected:
  ToySwingManager(Axis axis, int toy, const char* funState) : axis_(axis), toy_(toy), funState_(funState) {}

 private:
  void Sway();
  void SlowDown();

  Axis axis_;
  int toy_;
  const char* funState_;
};

class ToySwing01Manager : public ToySwingManager {
 public:
  ToySwing01Manager() : ToySwingManager(Axis::Z, 0, MainPrefsKidsRoom::ANIM_STATE_SWING_0_FUN) {}
};

class ToySwing02BasketManager : public ToySwingManager {
 public:
  ToySwing02BasketManager() : ToySwingManager(Axis::X, 1, MainPrefsKidsRoom::ANIM_STATE_SWING_1_FUN) {}
};

}  // namespace game
