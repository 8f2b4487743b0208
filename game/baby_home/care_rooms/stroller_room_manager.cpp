/*
 * Ends the visit by handing the room's counter, found by its object name, to the shared way home.
 */
#include "game/baby_home/care_rooms/stroller_room_manager.h"

#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/care_rooms/main_prefs_stroller_room.h"
#include "game/baby_home/care_rooms/room_coin_counter.h"

namespace game {

void StrollerRoomManager::QuitGame() {
  GoHomeWithCoins(ComponentOnObject<ValuesStroller>(MainPrefsStrollerRoom::VALUES_STROLLER_ROOM));
}

}  // namespace game
