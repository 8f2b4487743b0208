/*
 * Ties the shared floor coin to the bonus room, where the stroller is the collector. The base gets
 * its names through the constructor and reaches the room's counter and dialogs through the
 * overrides, which look them up by object name on each call.
 */
#include "game/baby_home/care_rooms/coin_rotation_stroller.h"

#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/care_rooms/main_prefs_stroller_room.h"
#include "game/baby_home/care_rooms/main_stroller_room.h"
#include "game/baby_home/care_rooms/room_coin_counter.h"

namespace game {


CoinRotationStroller::CoinRotationStroller() : RoomFloorCoin({MainPrefsStrollerRoom::PLAYER, MainPrefsStrollerRoom::COINS, MainPrefsStrollerRoom::AUDIO_COIN_COLLECT}) {}

// The base call must stay qualified: this method has the same name and hides the base one that
// takes the parent's name.
int CoinRotationStroller::CoinsLeftToCollect() { return RoomFloorCoin::CoinsLeftToCollect(MainPrefsStrollerRoom::COINS); }

RoomCoinCounter* CoinRotationStroller::Counter() const {
  return ComponentOnObject<ValuesStroller>(MainPrefsStrollerRoom::VALUES_STROLLER_ROOM);
}

// Null when the room's root is not found.
DialogSet* CoinRotationStroller::Forms() const {
  auto* root = ComponentOnObject<MainStrollerRoom>(MainPrefsStrollerRoom::CLASS_OBJECT);
  return root ? root->m_Forms.get() : nullptr;
}

int CoinRotationStroller::AllCoinsForm() const { return FormsStrollerRoom::FORM_COLLECT_ALL_COINS; }

}  // namespace game
