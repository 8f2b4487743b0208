/*
 * Eases the scale toward full size or zero by a share of what is left each frame.
 */
#include "game/baby_home/smart_shadow.h"

#include "engine/core/transform.h"
#include "engine/time/mathf.h"
#include "engine/time/time.h"

namespace game {

void SmartShadow::Update() {
  if (!target) return;
  engine::Transform* self = transform();
  const bool near = glm::distance(self->position(), target->position()) < processingDistance;
  const engine::Vector3 goal = near ? maxScale : engine::Vector3{0, 0, 0};
  // At 60 frames a second the share is 16/60, about 0.27; the clamp keeps a long frame from
  // overshooting.
  self->localScale += (goal - self->localScale) * engine::Mathf::Clamp01(engine::Time::deltaTime() * speed);
}

}  // namespace game
