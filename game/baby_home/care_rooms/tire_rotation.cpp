/*
 * Spins the wheel around its own position, so it turns without shifting; StrollerNavController
 * sets the flag.
 */
#include "game/baby_home/care_rooms/tire_rotation.h"

#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace game {

void TireRotation::Update() {
  if (!IsStollerStarted) return;
  engine::Transform* t = transform();
  t->RotateAround(t->position(), t->right(), engine::Time::deltaTime() * SPEED);
}

}  // namespace game
