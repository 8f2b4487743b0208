/*
 * Fetches the components before starting any, so each can already reach the others through the
 * root, and uncovers the room last.
 */
#include "game/baby_home/care_rooms/main_dr.h"

#include "game/baby_home/blend_manager.h"
#include "game/baby_home/care_rooms/body_initialize.h"
#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/care_rooms/events_manager_dr.h"

namespace game {

void MainDR::Initialize() {
  m_Forms = GetComponent<FormsDR>();
  m_EventsManager = GetComponent<EventsManagerDR>();
  m_BlendManager = GetComponent<BlendManager>();
  m_BodyInitialize = GetComponent<BodyInitialize>();

  m_EventsManager->Initialize(this);
  m_BlendManager->Initialize(nullptr);
  // The diaper room goes in the second place with the first null; the kids room passes them the
  // other way round.
  m_BodyInitialize->Initialize(nullptr, this, Rooms::DiaperRoom);
  HideLoading();
}

void MainDR::HideLoading() { HideHubLoading(); }

void MainDR::QuitGame() { GoHome(0); }

}  // namespace game
