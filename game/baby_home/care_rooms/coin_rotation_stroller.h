#pragma once
// A coin on the bonus room's ground: it turns, and when the stroller touches it it counts
// once, rings, shrinks away and is removed. Taking the last coin opens the all-coins
// dialog.
#include "engine/core/component.h"
#include "engine/physics/contact_listeners.h"

namespace game {

class CoinRotationStroller : public engine::Behaviour, public engine::ITriggerListener {
 public:
  // Share of the way to nothing per second while shrinking.
  static constexpr float SPEED_TRANSFORM = 6;

  // True when every coin under "Coins" is picked up. A coin still shrinking is picked up
  // already, so two pickups close together still open the dialog on the last one.
  static bool CheckForAllCoinsCollection();
  // Coins under "Coins" not picked up yet.
  static int CoinsLeftToCollect();

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool IsProcessing = false;
  // Degrees per second about the coin's own up axis.
  float SpeedRotation = 0;
  // Set once, at the pickup; the coin is gone soon after.
  bool IsPickedUp = false;
};

}  // namespace game
