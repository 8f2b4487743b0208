/*
 * Drives the stroller from taps. A tap sets the agent's destination, shows the mark, and starts
 * wheels and sound; Update then asks IsCharacterStopped each frame and switches them off. The
 * wheels turn themselves, and this class only sets their flag. Forms, sound and the mark's parent
 * come through the root given to Initialize.
 */
#include "game/baby_home/care_rooms/stroller_nav_controller.h"

#include "engine/core/transform.h"
#include "game/baby_home/care_rooms/care_room_audio.h"
#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/care_room_tap.h"
#include "game/baby_home/care_rooms/main_prefs_stroller_room.h"
#include "game/baby_home/care_rooms/main_stroller_room.h"
#include "game/baby_home/care_rooms/stroller_room_manager.h"
#include "game/baby_home/care_rooms/tire_rotation.h"

namespace game {

void StrollerNavController::Initialize(MainStrollerRoom* root) { main = root; }

void StrollerNavController::Update() {
  if (const auto hit = FloorTap(MainPrefsStrollerRoom::PLAYER, MainPrefsStrollerRoom::COLLIDER_DONT_MAKE_STEPS,
                                main ? main->m_Forms.get() : nullptr))
    TouchAndSetDestinationPoint(*hit);
  // Runs on every frame at rest, not just on arrival, so the calls below are repeated until the
  // stroller moves again.
  if (IsCharacterStopped()) {
    // Resets the destination to where the stroller stands, so it does not creep over the last
    // stretch.
    if (agent) agent->SetDestination(transform()->position());
    TireRotation(false);
    if (main && main->m_AudioManager) main->m_AudioManager->StopAudioStrollerMove();
  }
}

void StrollerNavController::TouchAndSetDestinationPoint(const engine::RaycastHit& hit) {
  HideHintGesture();
  if (agent) agent->SetDestination(hit.point);
  MarkTap();
  TireRotation(true);
  if (main && main->m_AudioManager) main->m_AudioManager->PlayAudioStrollerMove();
}

void StrollerNavController::MarkTap() {
  StrollerRoomManager* manager = main ? main->m_StrollerRoomManager.get() : nullptr;
  if (manager) PlaceTapMark(cursor.get(), manager->canvasCursor.get());
}

bool StrollerNavController::IsCharacterStopped() const {
  if (!agent) return true;
  // Without a path the agent goes nowhere: a destination out of reach or one it stopped
  // short of would otherwise keep the wheels turning for good.
  if (!agent->hasPath()) return true;
  // Straight-line distance, not the length of the path left.
  return glm::distance(transform()->position(), agent->destination()) < ARRIVED_DISTANCE;
}

void StrollerNavController::TireRotation(bool started) {
  for (auto& tire : tireRotations)
    if (tire) tire->IsStollerStarted = started;
}

void StrollerNavController::HideHintGesture() {
  if (hintHandAnimator) hintHandAnimator->gameObject()->SetActive(false);
}

}  // namespace game
