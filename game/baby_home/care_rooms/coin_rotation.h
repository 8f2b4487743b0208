#pragma once
// A coin on the kids room's floor, picked up by the baby.
#include "game/baby_home/care_rooms/room_floor_coin.h"

namespace game {

class CoinRotation : public RoomFloorCoin {
 public:
  CoinRotation();
  // True when every coin under "Coins" is picked up.
  static bool CheckForAllCoinsCollection() { return GetAllCoinsCount() == 0; }
  // Coins under "Coins" not picked up yet.
  static int GetAllCoinsCount();

 protected:
  RoomCoinCounter* Counter() const override;
  DialogSet* Forms() const override;
  int AllCoinsForm() const override;
};

}  // namespace game
