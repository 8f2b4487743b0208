/*
 * Maps the bonus room's button names to its dialog and its exit. Initialize stores the room and
 * fills the base dispatcher's click sound and after-animation table; going home takes two presses,
 * one to open the dialog and one to confirm.
 */
#include "game/baby_home/care_rooms/event_manager_stoller.h"

#include "game/baby_home/care_rooms/care_room_audio.h"
#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/main_prefs_stroller_room.h"
#include "game/baby_home/care_rooms/main_stroller_room.h"
#include "game/baby_home/care_rooms/stroller_room_manager.h"

namespace game {

void EventManagerStoller::Initialize(MainStrollerRoom* root) {
  main = root;
  // Checks the room and its audio manager, so a press without them is just silent.
  playClick = [this] {
    if (main && main->m_AudioManager) main->m_AudioManager->PlayAudioClick();
  };
  afterClick = {
      {MainPrefsStrollerRoom::BUTTON_GO_HOME, [this] { main->m_Forms->ShowForm(FormsStrollerRoom::FORM_GO_HOME); }},
      // The dialog stays up: the room is about to be unloaded.
      {MainPrefsStrollerRoom::BUTTON_GO_HOME_OK, [this] { main->m_StrollerRoomManager->QuitGame(); }},
      {MainPrefsStrollerRoom::BUTTON_FORM_X,
       [this] {
         main->m_Forms->HideForm();
         main->m_AudioManager->PlayAudioFormX();
       }},
  };
}

}  // namespace game
