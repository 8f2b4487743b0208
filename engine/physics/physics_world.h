#pragma once
// The runtime's 3D physics world (Bullet). Made on first use; it steps once per engine
// fixed step (Phase::Physics, after FixedUpdate), so a time scale of 0 stops it. After
// each step it writes body poses back to transforms and sends the collision and trigger
// callbacks to every enabled Behaviour on the objects involved and on their Rigidbody's
// object, in a stable order: Enter, then Stay, then Exit; collisions before triggers
// within each; pairs in instance-id order. Changes made inside a callback (switching
// objects or colliders off, reparenting, toggling isTrigger, destroying) never touch
// the simulation while it runs; the world takes them up before the next step or query.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/physics.h"

namespace engine {

class Collider;
class HingeJoint;
class Joint;
class Rigidbody;

class PhysicsWorld : public Service {
 public:
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;

  Vector3 gravity() const;
  void SetGravity(const Vector3& g);
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;

  // Live components in the order they were switched on (for a renderer or debug view).
  std::vector<Collider*> colliders() const;
  std::vector<Rigidbody*> rigidbodies() const;
  std::vector<Joint*> joints() const;

  // One simulation step of `seconds`, then the callbacks. The fixed-step hook calls it.
  void Step(float seconds);
  void SyncTransforms();

  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                     int layerMask, QueryTriggerInteraction triggers);
  std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                       float maxDistance, int layerMask, QueryTriggerInteraction triggers);

  // Called by the components as they are switched on and off.
  void Register(Collider* collider);
  void Unregister(Collider* collider);
  void Register(Rigidbody* body);
  void Unregister(Rigidbody* body);
  void Register(Joint* joint);
  void Unregister(Joint* joint);
  // The body's mass properties are rebuilt before the next step.
  void MarkDirty(Rigidbody* body);
  // The collider's shape is rebuilt before the next step or query.
  void MarkDirty(Collider* collider);
  bool IsSleeping(const Rigidbody* body) const;
  void SetSleeping(Rigidbody* body, bool sleeping);
  // Degrees, 0 when the hinge is not built.
  float HingeAngle(const HingeJoint* joint) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
