#pragma once
// A coin on a coin room's floor: it turns, and when the room's player touches it it
// counts once on the room's counter, rings, shrinks away and is removed. Taking the last
// coin opens the room's all-coins dialog. Each room gives its names.
#include "engine/core/component.h"
#include "engine/physics/contact_listeners.h"

namespace game {

class RoomCoinCounter;
class DialogSet;

class RoomFloorCoin : public engine::Behaviour, public engine::ITriggerListener {
 public:
  // Share of the way to nothing per second while shrinking.
  static constexpr float SPEED_TRANSFORM = 6;

  // Coins under the object `coinsName` not picked up yet.
  static int CoinsLeftToCollect(const char* coinsName);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool IsProcessing = false;
  // Degrees per second about the coin's own up axis.
  float SpeedRotation = 0;
  // Set once, at the pickup; the coin is gone soon after.
  bool IsPickedUp = false;

 protected:
  struct RoomNames {
    const char* player;
    const char* coins;
    const char* audioCoinCollect;
  };
  explicit RoomFloorCoin(RoomNames names) : names_(names) {}
  virtual RoomCoinCounter* Counter() const = 0;
  // The room's dialogs and the index of its all-coins dialog.
  virtual DialogSet* Forms() const = 0;
  virtual int AllCoinsForm() const = 0;

 private:
  RoomNames names_;
};

}  // namespace game
