/*
 * Registers the collider with the physics world while enabled; the world_ pointer tells the later
 * calls whether there is a registration to drop or mark dirty.
 */
#include "engine/physics/collider.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collider::~Collider() {
  if (world_) world_->Unregister(this);
}

Rigidbody* Collider::attachedRigidbody() const {
  return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

Bounds Collider::bounds() const {
  const Transform* t = transform();
  // Scaling comes first because ShapeBounds expects sizes in world units and applies only rotation
  // and position.
  return ShapeBounds(shape().Scaled(t->lossyScale()), t->position(), t->rotation());
}

void Collider::ShapeChanged() {
  if (world_) world_->MarkDirty(this);
}

void Collider::OnEnable() { Runtime::Current()->GetService<PhysicsWorld>().Register(this); }

void Collider::OnDisable() {
  if (world_) world_->Unregister(this);
}

}  // namespace engine
