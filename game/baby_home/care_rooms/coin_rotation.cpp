/*
 * Ties the shared floor coin to the kids room. The constructor hands the base the room's object
 * and sound names, and the overrides tell it which counter, dialogs and "all collected" form to
 * use.
 */
#include "game/baby_home/care_rooms/coin_rotation.h"

#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"
#include "game/baby_home/care_rooms/main_kids_room.h"
#include "game/baby_home/care_rooms/room_coin_counter.h"

namespace game {

using Names = MainPrefsKidsRoom;

CoinRotation::CoinRotation() : RoomFloorCoin({Names::PLAYER, Names::COINS, Names::AUDIO_COIN_COLLECT}) {}

int CoinRotation::GetAllCoinsCount() { return RoomFloorCoin::CoinsLeftToCollect(Names::COINS); }

// Looked up by object name on each call, so the coin holds no pointer to the room's values.
RoomCoinCounter* CoinRotation::Counter() const {
  return ComponentOnObject<ValuesKidRoom>(Names::VALUES_KID_ROOM);
}

// Null when the room's root object or its component is not found, so callers have to check the
// result.
DialogSet* CoinRotation::Forms() const {
  auto* root = ComponentOnObject<MainKidsRoom>(Names::CLASS_OBJECT);
  return root ? root->m_Forms.get() : nullptr;
}

int CoinRotation::AllCoinsForm() const { return FormsKidsRoom::FORM_COLLECT_ALL_COINS; }

}  // namespace game
