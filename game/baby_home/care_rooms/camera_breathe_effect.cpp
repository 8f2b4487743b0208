/*
 * Rewrites the object's position each frame from the one Start saved, so offsets never add up and
 * other moves are overwritten.
 */
#include "game/baby_home/care_rooms/camera_breathe_effect.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace game {

void CameraBreatheEffect::Start() { startPos = transform()->position(); }

void CameraBreatheEffect::Update() {
  transform()->SetPosition(startPos + engine::Vec3::up * amplitude * std::sin(engine::Time::timeSinceLevelLoad() / period));
}

}  // namespace game
