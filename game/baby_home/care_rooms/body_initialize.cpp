/*
 * Applies the stored look to the baby when a care room opens. Each Initialize keeps its root,
 * loads the look and passes it to ApplyLook, while the SetEyesStyle overrides send the eye style
 * to the face component that the room uses. SetPrefs writes back only the wall and floor names.
 */
#include "game/baby_home/care_rooms/body_initialize.h"

#include "engine/prefs/prefs.h"
#include "game/baby_home/blend_manager.h"
#include "game/baby_home/care_rooms/blend_shape_manager_kids_room.h"
#include "game/baby_home/care_rooms/playroom_style_manager.h"
#include "game/baby_home/care_rooms/main_dr.h"
#include "game/baby_home/care_rooms/main_kids_room.h"
#include "game/baby_home/care_rooms/main_stroller_room.h"
#include "game/shared/main_prefs.h"

namespace game {

void BodyInitialize::Initialize(MainKidsRoom* kidsRoot, MainDR* diaperRoot, Rooms r) {
  mainKidsRoom = kidsRoot;
  mainDR = diaperRoot;
  room = r;
  const StoredLook look = StoredLook::Load(true);
  // The names are filled before the style manager updates its materials, so the stored choice is
  // already in place by then.
  LastSelectedPlWallName = look.plWall;
  LastSelectedPlFloorName = look.plFloor;
  if (room == Rooms::PlayroomRoom && mainKidsRoom && mainKidsRoom->m_PlayroomStyleManager)
    mainKidsRoom->m_PlayroomStyleManager->UpdateAllStyleMaterials();
  ApplyLook(look, room == Rooms::DiaperRoom);
}

void BodyInitialize::SetEyesStyle(bool european) {
  // The diaper room's face is a BlendManager, while the other rooms use BlendShapeManagerKidsRoom.
  // The two share no type here, hence the separate branches.
  if (room == Rooms::DiaperRoom) {
    BlendManager* face = mainDR ? mainDR->m_BlendManager.get() : nullptr;
    if (!face) return;
    european ? face->SetEuropeanEyesStyle() : face->SetAsianEyesStyle();
    return;
  }
  BlendShapeManagerKidsRoom* face = mainKidsRoom ? mainKidsRoom->m_BlendShapeManager.get() : nullptr;
  if (!face) return;
  european ? face->SetEuropeanEyesStyle() : face->SetAsianEyesStyle();
}

void BodyInitialize::SetPrefs() {
  if (!LastSelectedPlWallName.empty())
    engine::Prefs::SetString(MainPrefs::PREF_LAST_SELECTED_PL_WALL_NAME, LastSelectedPlWallName);
  if (!LastSelectedPlFloorName.empty())
    engine::Prefs::SetString(MainPrefs::PREF_LAST_SELECTED_PL_FLOOR_NAME, LastSelectedPlFloorName);
}

void BodyInitializeStroller::Initialize(MainStrollerRoom* root) {
  main = root;
  // The first false skips the wall and floor names, the second keeps the baby dressed.
  ApplyLook(StoredLook::Load(false), false);
}

void BodyInitializeStroller::SetEyesStyle(bool european) {
  BlendShapeManagerKidsRoom* face = main ? main->m_BlendShapeManager.get() : nullptr;
  if (!face) return;
  european ? face->SetEuropeanEyesStyle() : face->SetAsianEyesStyle();
}

}  // namespace game
