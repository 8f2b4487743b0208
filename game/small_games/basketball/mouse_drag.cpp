/*
 * Slides its object towards the held pointer in world space. Each frame it takes the object's
 * depth from the camera, brings the pointer back into the world at that depth and closes part of
 * the gap in x.
 */
#include "game/small_games/basketball/mouse_drag.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace game::basketball {

void MouseDrag::Update() {
  // GameManager clears the flag while the game is paused, which holds the basket still.
  if (!CanDragTheBasket || !engine::Input::GetMouseButton(0)) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Transform* basket = transform();
  engine::Vector3 position = basket->position();
  const float depth = camera->WorldToScreenPoint(position).z;
  const engine::Vector2 pointer = engine::Input::mousePosition();
  const engine::Vector3 target = camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
  // At speed 5 and a frame of 0.02 seconds, a tenth of the gap is closed. The clamp keeps a long
  // frame from carrying the basket past the pointer.
  position.x += (target.x - position.x) * std::clamp(speed * engine::Time::deltaTime(), 0.0f, 1.0f);
  basket->SetPosition(position);
}

}  // namespace game::basketball
