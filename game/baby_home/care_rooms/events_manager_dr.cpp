/*
 * Maps the diaper room's button names to its dialog and its exit; Initialize must run before the
 * buttons can do anything.
 */
#include "game/baby_home/care_rooms/events_manager_dr.h"

#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/main_dr.h"
#include "game/baby_home/care_rooms/main_prefs_dr.h"

namespace game {

void EventsManagerDR::Initialize(MainDR* root) {
  main = root;
  playClick = [this] {
    if (main && main->audioClick) main->audioClick->Play();
  };
  afterClick = {
      {MainPrefsDR::BUTTON_GO_HOME, [this] { main->m_Forms->ShowForm(FormsDR::FORM_GO_HOME); }},
      {MainPrefsDR::BUTTON_FORM_X, [this] { main->m_Forms->HideForm(); }},
      {MainPrefsDR::BUTTON_GO_HOME_OK,
       [this] {
         // Unlike in the other two rooms, the dialog is closed before leaving.
         main->m_Forms->HideForm();
         main->QuitGame();
       }},
  };
}

}  // namespace game
