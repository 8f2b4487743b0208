#include "engine/physics/rigidbody_2d.h"

#include "engine/core/runtime.h"
#include "engine/physics/physics_2d_world.h"

namespace engine {

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Behaviour(other),
      bodyType(other.bodyType),
      mass(other.mass),
      gravityScale(other.gravityScale),
      angularDrag(other.angularDrag),
      velocity(other.velocity),
      angularVelocity(other.angularVelocity) {}

Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->Unregister(this);
}

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
  if (mode == ForceMode2D::Force)
    pending_force_ += force;
  else
    pending_impulse_ += force;
}

void Rigidbody2D::MovePosition(const Vector2& position) {
  move_position_ = position;
  has_move_ = true;
}

void Rigidbody2D::OnEnable() { Runtime::Current()->GetService<Physics2DWorld>().Register(this); }

void Rigidbody2D::OnDisable() {
  if (world_) world_->Unregister(this);
}

}  // namespace engine
