/*
 * Starts the kids room in two passes: first every reference is filled, then the managers are
 * initialised. A manager can therefore reach another through the root during its own Initialize,
 * though that one may not have been started yet. Most references are used unchecked, so the scene
 * must be built before this runs.
 */
#include "game/baby_home/care_rooms/main_kids_room.h"

#include "game/baby_home/care_rooms/blend_shape_manager_kids_room.h"
#include "game/baby_home/care_rooms/body_initialize.h"
#include "game/baby_home/care_rooms/care_room_audio.h"
#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/care_rooms/event_manager_kid_room.h"
#include "game/baby_home/care_rooms/kids_room_manager.h"
#include "game/baby_home/care_rooms/indicator_system_playroom.h"
#include "game/baby_home/care_rooms/player_nav_controller.h"
#include "game/baby_home/care_rooms/playroom_style_manager.h"
#include "game/baby_home/care_rooms/toy_carousel_manager.h"
#include "game/baby_home/care_rooms/toy_slide_manager.h"
#include "game/baby_home/care_rooms/toy_swing_manager.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"

namespace game {
void MainKidsRoom::Initialize() {
  m_EventManager = GetComponent<EventManagerKidRoom>();
  m_KidsRoomManager = GetComponent<KidsRoomManager>();
  m_Swing01Manager = GetComponent<ToySwing01Manager>();
  m_Swing02BasketManager = GetComponent<ToySwing02BasketManager>();
  m_SlideManager = GetComponent<ToySlideManager>();
  // This manager is on the toy's own object, not on the root, so the carousel must have been built
  // under exactly this name.
  m_CarouselManager = ComponentOnObject<ToyCarouselManager>(MainPrefsKidsRoom::TOY_CAROUSEL);
  m_Forms = GetComponent<FormsKidsRoom>();
  m_PlayerNavController = ComponentOnObject<PlayerNavController>(MainPrefsKidsRoom::PLAYER);
  m_BlendShapeManager = GetComponent<BlendShapeManagerKidsRoom>();
  m_BodyInitialize = GetComponent<BodyInitialize>();
  m_PlayroomStyleManager = GetComponent<PlayroomStyleManager>();
  m_IndicatorSystemPlayroom = GetComponent<IndicatorSystemPlayroom>();
  m_AudioManager = GetComponent<AudioManagerKidsRoom>();

  // The one manager started here without a back-reference to the root.
  m_BlendShapeManager->Initialize();
  m_PlayroomStyleManager->Initialize(this);
  // The kids room fills the first place and leaves the diaper room's null.
  m_BodyInitialize->Initialize(this, nullptr, Rooms::PlayroomRoom);
  m_KidsRoomManager->Initialize(this);
  m_IndicatorSystemPlayroom->Initialize(this);
  m_EventManager->Initialize(this);
  m_Swing01Manager->Initialize(this);
  m_Swing02BasketManager->Initialize(this);
  m_SlideManager->Initialize(this);
  m_CarouselManager->Initialize(this);
  m_PlayerNavController->Initialize(this);
  // Comes last so that the loading screen covers the whole start.
  HideLoading();
}

void MainKidsRoom::HideLoading() { HideHubLoading(); }

}  // namespace game
