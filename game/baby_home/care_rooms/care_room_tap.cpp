/*
 * Turns a press of the left button into a hit in the room, and marks the spot on screen. FloorTap
 * checks the press first, then casts a ray from the main camera, and filters the hit by object
 * name and open dialog; an empty result means there is nothing to walk to. PlaceTapMark is
 * separate and works from the pointer, not from the hit.
 */
#include "game/baby_home/care_rooms/care_room_tap.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "game/shared/dialog_set.h"

namespace game {

std::optional<engine::RaycastHit> FloorTap(const char* playerName, const char* dontMakeStepsName,
                                           const DialogSet* forms) {
  // Over the interface is what a button press leaves behind; a selection held by the
  // event system would block floor taps after any press.
  if (!engine::Input::GetMouseButtonDown(0) || engine::EventSystem::IsPointerOverGameObject()) return std::nullopt;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
  auto hit = engine::Physics::Raycast(ray.origin, ray.direction);
  if (!hit) return std::nullopt;
  // std::string is compared with plain C strings here, so both names must be non-null; `forms`
  // alone may be null, which counts as no dialog.
  const std::string& name = hit->collider->gameObject()->name;
  if (name == playerName || name == dontMakeStepsName) return std::nullopt;
  if (forms && forms->IsFormShowed()) return std::nullopt;
  return hit;
}

// The pointer's screen coordinates become the position directly, with no camera conversion, so
// `parent` has to be laid out in screen space. Activating the copy lets `mark` itself stay hidden
// as a template.
void PlaceTapMark(const engine::GameObject* mark, engine::GameObject* parent) {
  if (!mark || !parent) return;
  engine::GameObject* copy = engine::Instantiate(mark, parent);
  const engine::Vector2 pointer = engine::Input::mousePosition();
  copy->transform()->SetPosition({pointer.x, pointer.y, 0});
  copy->transform()->SetRotation(engine::Quat::identity);
  copy->SetActive(true);
}

}  // namespace game
