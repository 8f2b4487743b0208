/*
 * Hands the components their root, through which the style dialog is opened and closed.
 */
#include "game/baby_home/care_rooms/kids_room_pending.h"

#include "game/baby_home/care_rooms/body_initialize.h"
#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/main_kids_room.h"

namespace game {

void PlayerNavController::Initialize(MainKidsRoom* root) {
  main = root;
  IsStaySitted = true;
}

void PlayroomStyleManager::Initialize(MainKidsRoom* root) { main = root; }

void IndicatorSystemPlayroom::Initialize(MainKidsRoom* root) { main = root; }

void KidsRoomToy::Initialize(MainKidsRoom* root) { main = root; }

void PlayroomStyleManager::ShowPlayroomStyle() {
  if (main && main->m_Forms) main->m_Forms->ShowForm(FormsKidsRoom::FORM_PLAYROOM_STYLE);
}

void PlayroomStyleManager::HidePlayroomStyle() {
  // Without a root nothing happens. Without forms, SetPrefs still runs, so the body's saved
  // settings are applied again whether or not there was a dialog to close.
  if (!main) return;
  if (main->m_Forms) main->m_Forms->HideForm();
  if (main->m_BodyInitialize) main->m_BodyInitialize->SetPrefs();
}

}  // namespace game
