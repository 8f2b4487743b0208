/*
 * Starts the stroller room in two passes: it first collects the components, then initializes four
 * of them in a fixed order and takes the loading screen down. The player's controller sits on its
 * own object and is found by name; the others come from this object.
 */
#include "game/baby_home/care_rooms/main_stroller_room.h"

#include "game/baby_home/care_rooms/blend_shape_manager_kids_room.h"
#include "game/baby_home/care_rooms/body_initialize.h"
#include "game/baby_home/care_rooms/care_room_audio.h"
#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/care_rooms/event_manager_stoller.h"
#include "game/baby_home/care_rooms/main_prefs_stroller_room.h"
#include "game/baby_home/care_rooms/stroller_nav_controller.h"
#include "game/baby_home/care_rooms/stroller_room_manager.h"

namespace game {

void MainStrollerRoom::Initialize() {
  m_StrollerRoomManager = GetComponent<StrollerRoomManager>();
  m_Forms = GetComponent<FormsStrollerRoom>();
  m_StrollerNavController = ComponentOnObject<StrollerNavController>(MainPrefsStrollerRoom::PLAYER);
  m_AudioManager = GetComponent<AudioManagerStroller>();
  m_BlendShapeManager = GetComponent<BlendShapeManagerKidsRoom>();
  m_BodyInitialize = GetComponent<BodyInitializeStroller>();
  m_EventManagerStroller = GetComponent<EventManagerStoller>();

  // These run after the lookups above because three of them receive this root and reach other
  // components through its fields. The four must be present, as they are called without a null
  // check.
  m_BlendShapeManager->Initialize();
  m_BodyInitialize->Initialize(this);
  m_StrollerNavController->Initialize(this);
  m_EventManagerStroller->Initialize(this);
  HideLoading();
}

void MainStrollerRoom::HideLoading() { HideHubLoading(); }

}  // namespace game
