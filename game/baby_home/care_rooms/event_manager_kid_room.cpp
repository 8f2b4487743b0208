/*
 * Maps the kids room's button names to actions on the room's managers. Initialize fills two tables
 * of the base dispatcher: atOnce for what happens on the press, and afterClick for what waits
 * until the button's animation has played. The handlers reach the managers through `main`, so the
 * room must outlive any press it handles.
 */
#include "game/baby_home/care_rooms/event_manager_kid_room.h"

#include "game/baby_home/care_rooms/body_initialize.h"
#include "game/baby_home/care_rooms/care_room_audio.h"
#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/kids_room_manager.h"
#include "game/baby_home/care_rooms/player_nav_controller.h"
#include "game/baby_home/care_rooms/playroom_style_manager.h"
#include "game/baby_home/care_rooms/toy_carousel_manager.h"
#include "game/baby_home/care_rooms/toy_slide_manager.h"
#include "game/baby_home/care_rooms/toy_swing_manager.h"
#include "game/baby_home/care_rooms/main_kids_room.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"
#include "game/shared/main_prefs.h"

namespace game {

void EventManagerKidRoom::Initialize(MainKidsRoom* root) {
  main = root;
  using K = MainPrefsKidsRoom;
  // Fetches the audio manager when a handler runs, not now, so it need not exist yet while the
  // tables are being filled.
  auto audio = [this] { return main->m_AudioManager.get(); };
  // Builds the handler for both posture buttons, which differ only in the flag. The flag is set
  // before UpdateMoveAnimation so that the refresh works with the new posture.
  auto posture = [this, audio](bool sitted) {
    return [this, audio, sitted](engine::GameObject&) {
      audio()->PlayAudioClick();
      main->m_PlayerNavController->IsStaySitted = sitted;
      main->m_PlayerNavController->UpdateMoveAnimation();
    };
  };
  // The second value marks a name as a prefix. The empty prefix in the last entry fits every name,
  // so it has to stay behind the specific ones. Wall and floor buttons make their choice on the
  // press and animate as well; they have no entry in afterClick.
  atOnce = {
      {K::BUTTON_CAROUSEL_SPEED_UP, false, [this](engine::GameObject&) { TouchToy(main->m_CarouselManager.get()); }},
      {K::BUTTON_SLIDE_SLIDE_DOWN, false, [this](engine::GameObject&) { TouchToy(main->m_SlideManager.get()); }},
      {K::BUTTON_SPEED_UP_SWING_01, false, [this](engine::GameObject&) { TouchToy(main->m_Swing01Manager.get()); }},
      {K::BUTTON_SPEED_UP_SWING_02, false, [this](engine::GameObject&) { TouchToy(main->m_Swing02BasketManager.get()); }},
      {K::BUTTON_UPRIGHT, false, posture(false)},
      {K::BUTTON_SITTED, false, posture(true)},
      {K::BUTTON_PLAYROOM_STYLE, false,
       [this, audio](engine::GameObject&) {
         audio()->PlayAudioClick();
         main->m_PlayroomStyleManager->ShowPlayroomStyle();
       }},
      {K::BUTTON_PLAYROOM_STYLE_X, false,
       [this, audio](engine::GameObject&) {
         audio()->PlayAudioFormX();
         main->m_PlayroomStyleManager->HidePlayroomStyle();
       }},
      {MainPrefs::BUTTON_PLAYROOM_WALL_PREFIX, true,
       [this, audio](engine::GameObject& control) {
         audio()->PlayAudioClick();
         main->m_PlayroomStyleManager->SelectNewWall(control, main->m_BodyInitialize->LastSelectedPlWallName);
       },
       Then::Animate},
      {MainPrefs::BUTTON_PLAYROOM_FLOOR_PREFIX, true,
       [this, audio](engine::GameObject& control) {
         audio()->PlayAudioClick();
         main->m_PlayroomStyleManager->SelectNewFloor(control, main->m_BodyInitialize->LastSelectedPlFloorName);
       },
       Then::Animate},
      // Any other control.
      {"", true, [audio](engine::GameObject&) { audio()->PlayAudioClick(); }, Then::Animate},
  };
  // These names have no entry of their own in atOnce, so the catch-all there gives them the click
  // sound and the animation first. The X button is therefore heard twice: the click on the press,
  // then its own sound as the dialog closes.
  afterClick = {
      {K::BUTTON_TOY_EXIT, [this] { main->m_KidsRoomManager->ExitFromToy(); }},
      {K::BUTTON_GO_HOME, [this] { main->m_Forms->ShowForm(FormsKidsRoom::FORM_GO_HOME); }},
      // The dialog stays up: the room is about to be unloaded.
      {K::BUTTON_GO_HOME_OK, [this] { main->m_KidsRoomManager->QuitGame(); }},
      {K::BUTTON_FORM_X,
       [this, audio] {
         main->m_Forms->HideForm();
         audio()->PlayAudioFormX();
       }},
  };
}

// Shared by the carousel, the slide and both swings through their common base. `toy` must not be
// null, so each manager has to exist before its button can be pressed.
void EventManagerKidRoom::TouchToy(KidsRoomToy* toy) {
  main->m_AudioManager->PlayAudioClickToy();
  toy->TouchTheToy();
}

}  // namespace game
