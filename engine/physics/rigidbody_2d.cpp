/*
 * Queues forces and a target position in pending_ for the Physics2DWorld, which the body joins on
 * enable and leaves on disable or destruction.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/core/runtime.h"
#include "engine/physics/physics_2d_world.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->Unregister(this);
}

// Forces are summed unscaled by the step, apart from impulses.
void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
  if (mode == ForceMode2D::Force)
    pending_->force += force;
  else
    pending_->impulse += force;
}

void Rigidbody2D::MovePosition(const Vector2& position) {
  pending_->movePosition = position;
  pending_->hasMove = true;
}

void Rigidbody2D::OnEnable() { Runtime::Current()->GetService<Physics2DWorld>().Register(this); }

void Rigidbody2D::OnDisable() {
  if (world_) world_->Unregister(this);
}

}  // namespace engine
