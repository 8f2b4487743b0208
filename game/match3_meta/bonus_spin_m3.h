#pragma once
// The bonus wheel popup "BonusSpin": the first spin of a series is paid by a rewarded
// video, each further one by gems from a price ladder. The wheel is a 2D body driven at a
// fixed speed for 3 to 5 s and then left to its drag; once it has stopped, the slot
// highest on screen is the prize: gems or a boost pack.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/contact_listeners.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "game/ads_services/video_reward_targets.h"
#include "game/match3_core/boost_type.h"

// One prize slot on the wheel.
class RewardWheelM3 : public engine::Behaviour {
 public:
  BoostType type = BoostType::None;  // None: gems
  int count = 0;
  std::string description;
  int descriptionLocalizationRefrence = 0;

  std::string GetDescription() const;
};

// The pointer over the wheel: it ticks as the wheel's pins pass it.
class TongueM3 : public engine::Behaviour, public engine::ITriggerListener2D {
 public:
  std::shared_ptr<const engine::AudioClip> clip;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class BonusSpinM3 : public engine::Behaviour, public game::BonusSpinRewardTarget {
 public:
  static constexpr const char* OBJ_NAME = "BonusSpin";
  static constexpr const char* TEXT_WATCH_VIDEO = "Watch Video";
  // The wheel counts as stopped below this speed, degrees per second...
  static constexpr float STOPPED_SPEED = 2;
  // ...or this long after the drive ended, when it is stopped outright.
  static constexpr float BRAKE_TIMEOUT = 8;
  // The stopped wheel stays in view this long before the prize shows.
  static constexpr float SHOW_SECONDS = 1;

  engine::WeakRef<engine::GameObject> wheel;
  bool spin = false;
  bool stopspin = false;
  engine::WeakRef<engine::GameObject> coins;
  std::vector<engine::WeakRef<RewardWheelM3>> boosts;
  engine::WeakRef<engine::Rigidbody2D> rb;
  float velocity = -3000;
  float stoptime = 3;
  engine::WeakRef<engine::GameObject> rewardWindow;
  engine::WeakRef<engine::Text> priceButton;
  std::vector<int> spinPrice;
  engine::WeakRef<engine::GameObject> closeButton;
  engine::Event<> OnSpin;
  engine::WeakRef<engine::GameObject> txtAdObj;

  // Index of the slot highest on screen among these world positions; the rightmost of
  // those at the same height.
  static std::size_t HighestSlot(const std::vector<engine::Vector2>& positions);

  void OnEnable() override;
  void FixedUpdate() override;
  void BuyStartSpin();
  void StartSpin() override;
  // Pays the prize of the slot highest on screen and shows it.
  void CheckSpin();

 private:
  engine::Routine Spin();
  void SetClickable(engine::GameObject* button, bool on);
};

// The wheel popup and its map button.
void BuildBonusSpin(engine::GameObject* canvas, engine::WeakRef<engine::GameObject>& role);
