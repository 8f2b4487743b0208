#pragma once
// A coin on the bonus room's ground, picked up by the stroller.
#include "game/baby_home/care_rooms/room_floor_coin.h"

namespace game {

class CoinRotationStroller : public RoomFloorCoin {
 public:
  CoinRotationStroller();
  // True when every coin under "Coins" is picked up.
  static bool CheckForAllCoinsCollection() { return CoinsLeftToCollect() == 0; }
  // Coins under "Coins" not picked up yet.
  static int CoinsLeftToCollect();

 protected:
  RoomCoinCounter* Counter() const override;
  DialogSet* Forms() const override;
  int AllCoinsForm() const override;
};

}  // namespace game
