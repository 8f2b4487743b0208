#pragma once
// A body moved by the physics simulation, with the colliders on its object and children
// as its shape. Between steps `velocity` and `angularVelocity` hold the body's state:
// the world applies them before each step and writes the result back after it, along
// with the pose of the transform. A transform moved by code (a teleport) is taken up
// before the next step. A kinematic body is not moved by forces or contacts: it follows
// its transform, or MovePosition/MoveRotation, and pushes dynamic bodies out of the way.
// Bodies fall asleep when still and wake when touched, pushed or given a new velocity.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reset_on_copy.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode {
  Force,           // newtons, spread over the step
  Acceleration,    // like Force, ignoring mass
  Impulse,         // newton-seconds, at once
  VelocityChange,  // like Impulse, ignoring mass
};

// Flags for Rigidbody::constraints: axes the simulation may not move or turn the body
// along (world axes).
namespace RigidbodyConstraints {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 2;
inline constexpr int FreezePositionY = 4;
inline constexpr int FreezePositionZ = 8;
inline constexpr int FreezeRotationX = 16;
inline constexpr int FreezeRotationY = 32;
inline constexpr int FreezeRotationZ = 64;
inline constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
inline constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
inline constexpr int FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

class Rigidbody : public Behaviour {
 public:
  ~Rigidbody() override;

  float mass = 1;
  float drag = 0;  // linear: velocity shrinks by 1 / (1 + drag * dt) each step
  float angularDrag = 0.05f;
  float maxAngularVelocity = 7;  // radians per second
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = RigidbodyConstraints::None;
  Vector3 velocity{0, 0, 0};
  Vector3 angularVelocity{0, 0, 0};  // radians per second, world axes

  // Applied at the next physics step; ignored on a kinematic body.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  // Moves the body to a pose during the next step. A kinematic body travels there and
  // pushes what is in the way; a dynamic body is placed there, keeping its velocity.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);

  // Centre of mass in the object's local frame, from the volumes of the colliders.
  Vector3 centerOfMass() const { return *center_of_mass_; }
  // Recomputes the centre of mass and inertia from the current colliders.
  void ResetCenterOfMass();

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Rigidbody>(*this); }

 private:
  friend class PhysicsWorld;
  // Work for the next step.
  struct Pending {
    Vector3 impulse{0, 0, 0};
    Vector3 velocityChange{0, 0, 0};
    Vector3 torqueImpulse{0, 0, 0};
    Vector3 angularVelocityChange{0, 0, 0};
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    Vector3 movePosition{0, 0, 0};
    Quaternion moveRotation = Quat::identity;
  };
  // A copy is not in the world and has none of the original's pending work; the world
  // works out its centre of mass afresh.
  ResetOnCopy<PhysicsWorld*> world_;  // set while registered
  ResetOnCopy<Pending> pending_;
  ResetOnCopy<Vector3> center_of_mass_;
};

}  // namespace engine
