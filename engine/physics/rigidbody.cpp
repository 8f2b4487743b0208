/*
 * Records what callers ask of a body and leaves the work to the PhysicsWorld. Forces, torques and
 * target poses gather in pending_, while position and rotation go straight to the transform.
 * Enabling registers the body with the current Runtime's world; sleep, wake and centre-of-mass
 * requests do nothing while world_ is null.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/time/time.h"

namespace engine {

// Covers a body destroyed while still registered, so the world does not keep a pointer to it.
Rigidbody::~Rigidbody() {
  if (world_) world_->Unregister(this);
}

// Calls add up until the step. Continuous modes are scaled by the fixed step: a force of 10 at a
// 0.02 s step adds 0.2 to impulse, while Impulse adds the full 10. The modes that ignore mass are
// summed apart, so mass is not needed here.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  float dt = Time::fixedDeltaTime();
  switch (mode) {
    case ForceMode::Force:
      pending_->impulse += force * dt;
      break;
    case ForceMode::Acceleration:
      pending_->velocityChange += force * dt;
      break;
    case ForceMode::Impulse:
      pending_->impulse += force;
      break;
    case ForceMode::VelocityChange:
      pending_->velocityChange += force;
      break;
  }
}

// The direction is converted once, with the transform as it is now; turning the object before the
// step does not redirect the force.
void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
  AddForce(transform()->TransformDirection(localForce), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  float dt = Time::fixedDeltaTime();
  switch (mode) {
    case ForceMode::Force:
      pending_->torqueImpulse += torque * dt;
      break;
    case ForceMode::Acceleration:
      pending_->angularVelocityChange += torque * dt;
      break;
    case ForceMode::Impulse:
      pending_->torqueImpulse += torque;
      break;
    case ForceMode::VelocityChange:
      pending_->angularVelocityChange += torque;
      break;
  }
}

// Unlike forces, a later call replaces the earlier target. The flag is needed because zero is a
// valid position too.
void Rigidbody::MovePosition(const Vector3& p) {
  pending_->movePosition = p;
  pending_->hasMovePosition = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  pending_->moveRotation = q;
  pending_->hasMoveRotation = true;
}

Vector3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::SetPosition(const Vector3& p) { transform()->SetPosition(p); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::SetRotation(const Quaternion& q) { transform()->SetRotation(q); }

void Rigidbody::ResetCenterOfMass() {
  if (world_) world_->MarkDirty(this);
}

void Rigidbody::Sleep() {
  if (world_) world_->SetSleeping(this, true);
}

void Rigidbody::WakeUp() {
  if (world_) world_->SetSleeping(this, false);
}

bool Rigidbody::IsSleeping() const { return world_ && world_->IsSleeping(this); }

void Rigidbody::OnEnable() { Runtime::Current()->GetService<PhysicsWorld>().Register(this); }

void Rigidbody::OnDisable() {
  if (world_) world_->Unregister(this);
}

}  // namespace engine
