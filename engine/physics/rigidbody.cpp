#include "engine/physics/rigidbody.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/time/time.h"

namespace engine {

Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      maxAngularVelocity(other.maxAngularVelocity),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      constraints(other.constraints),
      velocity(other.velocity),
      angularVelocity(other.angularVelocity) {}

Rigidbody::~Rigidbody() {
  if (world_) world_->Unregister(this);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  float dt = Time::fixedDeltaTime();
  switch (mode) {
    case ForceMode::Force:
      pending_impulse_ += force * dt;
      break;
    case ForceMode::Acceleration:
      pending_velocity_change_ += force * dt;
      break;
    case ForceMode::Impulse:
      pending_impulse_ += force;
      break;
    case ForceMode::VelocityChange:
      pending_velocity_change_ += force;
      break;
  }
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
  AddForce(transform()->TransformDirection(localForce), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  float dt = Time::fixedDeltaTime();
  switch (mode) {
    case ForceMode::Force:
      pending_torque_impulse_ += torque * dt;
      break;
    case ForceMode::Acceleration:
      pending_angular_velocity_change_ += torque * dt;
      break;
    case ForceMode::Impulse:
      pending_torque_impulse_ += torque;
      break;
    case ForceMode::VelocityChange:
      pending_angular_velocity_change_ += torque;
      break;
  }
}

void Rigidbody::MovePosition(const Vector3& p) {
  move_position_ = p;
  has_move_position_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  move_rotation_ = q;
  has_move_rotation_ = true;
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
