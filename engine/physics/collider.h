#pragma once
// Base of the 3D colliders. A collider belongs to the nearest Rigidbody on its object or
// a parent (the body moves it; a Rigidbody switched off takes it out of the simulation);
// without one it is static and follows its transform each physics step. Fields may be
// changed at any time; the world picks changes up before the next step and at the first
// query of each frame (see Physics).
//
// Collision filtering by layer uses the Rigidbody's object layer for all of its solid
// colliders, and each collider's own layer otherwise.
//
// Events: a pair of colliders reports collisions when at least one side has a dynamic
// (non-kinematic) Rigidbody, and triggers when either side is a trigger and at least one
// side has a Rigidbody (kinematic is enough). A collider switched off or destroyed drops
// its contacts without Exit callbacks.
#include "engine/core/component.h"
#include "engine/core/bounds.h"
#include "engine/core/reset_on_copy.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physic_material.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger = false;
  PhysicMaterial material;

  // The Rigidbody that moves this collider (on this object or a parent), or nullptr.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the collider as its transform places it now.
  Bounds bounds() const;
  // The geometry in the collider's local units (before scale).
  virtual ColliderShape shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Lets the next query take up a shape change at once.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  ResetOnCopy<PhysicsWorld*> world_;  // set while registered
};

}  // namespace engine
