/*
 * Keeps a joint registered with the physics world while enabled; the hinge angle comes from that
 * world, or is 0 when unregistered.
 */
#include "engine/physics/joints.h"

#include "engine/physics/physics_world.h"

namespace engine {

Joint::~Joint() {
  if (world_) world_->Unregister(this);
}

void Joint::OnEnable() { Runtime::Current()->GetService<PhysicsWorld>().Register(this); }

void Joint::OnDisable() {
  if (world_) world_->Unregister(this);
}

float HingeJoint::angle() const { return world() ? world()->HingeAngle(this) : 0; }

}  // namespace engine
