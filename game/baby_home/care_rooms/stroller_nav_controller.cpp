#include "game/baby_home/care_rooms/stroller_nav_controller.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "game/baby_home/care_rooms/care_room_audio.h"
#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/main_prefs_stroller_room.h"
#include "game/baby_home/care_rooms/main_stroller_room.h"
#include "game/baby_home/care_rooms/stroller_room_manager.h"
#include "game/baby_home/care_rooms/tire_rotation.h"

namespace game {

void StrollerNavController::Initialize(MainStrollerRoom* root) { main = root; }

void StrollerNavController::Update() {
  if (engine::Input::GetMouseButtonDown(0) && !engine::EventSystem::IsPointerOverGameObject()) {
    if (engine::Camera* camera = engine::Camera::main()) {
      const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
      const auto hit = engine::Physics::Raycast(ray.origin, ray.direction);
      if (hit && TapAllowed(*hit)) TouchAndSetDestinationPoint(*hit);
    }
  }
  if (IsCharacterStopped()) {
    if (agent) agent->SetDestination(transform()->position());
    TireRotation(false);
    if (main && main->m_AudioManager) main->m_AudioManager->StopAudioStrollerMove();
  }
}

bool StrollerNavController::TapAllowed(const engine::RaycastHit& hit) const {
  const std::string& name = hit.collider->gameObject()->name;
  if (name == MainPrefsStrollerRoom::PLAYER || name == MainPrefsStrollerRoom::COLLIDER_DONT_MAKE_STEPS) return false;
  return !(main && main->m_Forms && main->m_Forms->IsFormShowed());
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
  if (!cursor || !manager || !manager->canvasCursor) return;
  engine::GameObject* mark = engine::Instantiate(cursor.get(), manager->canvasCursor.get());
  const engine::Vector2 pointer = engine::Input::mousePosition();
  mark->transform()->SetPosition({pointer.x, pointer.y, 0});
  mark->transform()->SetRotation(engine::Quat::identity);
  mark->SetActive(true);
}

bool StrollerNavController::IsCharacterStopped() const {
  if (!agent) return true;
  // Without a path the agent goes nowhere: a destination out of reach or one it stopped
  // short of would otherwise keep the wheels turning for good.
  if (!agent->hasPath()) return true;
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
