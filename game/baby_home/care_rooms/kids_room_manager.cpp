#include "game/baby_home/care_rooms/kids_room_manager.h"

#include "engine/core/game_object.h"
#include "engine/render/render_settings.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/care_rooms/main_kids_room.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"
#include "game/baby_home/care_rooms/room_coin_counter.h"
#include "game/shared/main_prefs.h"

namespace game {

void KidsRoomManager::Initialize(MainKidsRoom* root) {
  main = root;
  EnableFogAndNewLightning();
}

void KidsRoomManager::EnableFogAndNewLightning() {
  if (!engine::GameObject::Find(MainPrefs::CLASS_OBJECT)) return;
  engine::RenderSettings::SetFog(false);
  engine::RenderSettings::SetAmbientSkyColor(ambientHDR);
  engine::RenderSettings::SetAmbientEquatorColor(equatorHDR);
  engine::RenderSettings::SetAmbientGroundColor(groundHDR);
}

void KidsRoomManager::QuitGame() {
  GoHomeWithCoins(ComponentOnObject<ValuesKidRoom>(MainPrefsKidsRoom::VALUES_KID_ROOM));
}

}  // namespace game
