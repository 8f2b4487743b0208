#pragma once
// Joints between the Rigidbody on this object and `connectedBody` (or a fixed point in
// the world when it is empty). Anchors are in each body's local units; without a
// connected body, connectedAnchor is a world position. With autoConfigureConnectedAnchor
// the connected anchor is placed, whenever the joint is built, where the anchor is now.
// Changed fields rebuild the joint before the next step.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reset_on_copy.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Joint : public Behaviour {
 public:
  ~Joint() override;

  WeakRef<Rigidbody> connectedBody;
  Vector3 anchor{0, 0, 0};
  Vector3 connectedAnchor{0, 0, 0};
  Vector3 axis{1, 0, 0};  // local to this body
  bool autoConfigureConnectedAnchor = true;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  PhysicsWorld* world() const { return world_; }

 private:
  friend class PhysicsWorld;
  ResetOnCopy<PhysicsWorld*> world_;  // set while registered
};

struct JointLimits {
  float min = 0;  // degrees
  float max = 0;
  bool operator==(const JointLimits&) const = default;
};

struct JointSpring {
  float spring = 0;          // torque per radian away from the target
  float damper = 0;          // torque per radian per second
  float targetPosition = 0;  // degrees
  bool operator==(const JointSpring&) const = default;
};

// Turns about `axis` through the anchor.
class HingeJoint : public Joint {
 public:
  bool useLimits = false;
  JointLimits limits;
  bool useSpring = false;
  JointSpring spring;

  // Current angle about the axis in degrees, 0 where the joint was built.
  float angle() const;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<HingeJoint>(*this); }
};

// Holds the two bodies in the relative pose they had when the joint was built.
class FixedJoint : public Joint {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<FixedJoint>(*this); }
};

// Pulls the anchors together when they are farther apart than maxDistance (and pushes
// them apart when closer than minDistance); rotation stays free.
class SpringJoint : public Joint {
 public:
  float spring = 10;   // force per unit of stretch
  float damper = 0.2f;  // force per unit per second of stretching speed
  float minDistance = 0;
  float maxDistance = 0;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<SpringJoint>(*this); }
};

}  // namespace engine
