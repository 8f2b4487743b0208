// Joints: hinges and fixed joints as Bullet constraints; springs (and hinge springs) as
// forces applied before each step.
#include <cmath>
#include <numbers>

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

using bullet::ToBt;
using bullet::ToGlm;

constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;

// Holds just the values whose change calls for a rebuild. Spring strength, damping, distances and
// targets are left out because ApplyJointForces reads them afresh in each step.
JointSettings SettingsOf(const Joint& j) {
  JointSettings s;
  s.connected = j.connectedBody.get();
  s.anchor = j.anchor;
  s.connectedAnchor = j.connectedAnchor;
  s.axis = j.axis;
  s.autoConfigure = j.autoConfigureConnectedAnchor;
  if (auto* h = dynamic_cast<const HingeJoint*>(&j)) {
    s.useLimits = h->useLimits;
    s.limits = h->limits;
  }
  return s;
}

// A world-space frame whose Z axis is `axis`.
btMatrix3x3 FrameAround(const btVector3& axis) {
  // Needs a unit axis. The two helper vectors and the axis become the columns of a right-handed
  // rotation, and Bullet's hinge turns about the third.
  btVector3 p, q;
  btPlaneSpace1(axis, p, q);
  return btMatrix3x3(p.x(), q.x(), axis.x(), p.y(), q.y(), axis.y(), p.z(), q.z(), axis.z());
}

}  // namespace

void PhysicsWorld::Impl::SyncJoints() {
  for (auto& entry : joints) {
    JointEntry& j = *entry;
    Joint* joint = j.joint;
    Rigidbody* own = joint->GetComponent<Rigidbody>();
    BodyEntry* a = own ? Find(own) : nullptr;
    Rigidbody* connected = joint->connectedBody.get();
    BodyEntry* b = connected ? Find(connected) : nullptr;
    // No constraint can exist without a registered body of its own, with a connected body that is
    // not registered, or between a body and itself. A joint with no connected body passes and is
    // tied to the world.
    if (!a || (connected && !b) || a == b) {
      RemoveJoint(j);
      // Warns once per registration, and only if the Rigidbody is missing altogether, not if it is
      // just unregistered.
      if (!own && !j.warned) {
        j.warned = true;
        Log::Warning("Joint on '" + joint->name() + "' needs a Rigidbody on the same object");
      }
      continue;
    }
    // A rebuilt body raises its count, which outdates the pivots stored in the constraint. The
    // world side counts as 0, matching what BuildJoint records.
    if (j.built && j.a == a && j.b == b && j.rebuildsA == a->rebuilds && j.rebuildsB == (b ? b->rebuilds : 0) &&
        j.settings == SettingsOf(*joint))
      continue;
    RemoveJoint(j);
    j.a = a;
    j.b = b;
    BuildJoint(j);
  }
}

void PhysicsWorld::Impl::BuildJoint(JointEntry& j) {
  Joint* joint = j.joint;
  BodyEntry& a = *j.a;
  Transform* ta = a.rigidbody->transform();
  Vector3 anchorWorld = ta->TransformPoint(joint->anchor);
  if (joint->autoConfigureConnectedAnchor)
    joint->connectedAnchor = j.b ? j.b->rigidbody->transform()->InverseTransformPoint(anchorWorld) : anchorWorld;
  // Taken after the connected anchor is filled in above; an earlier snapshot would differ from the
  // joint at the next sync and rebuild it needlessly.
  j.settings = SettingsOf(*joint);
  j.rebuildsA = a.rebuilds;
  j.rebuildsB = j.b ? j.b->rebuilds : 0;
  j.built = true;

  btRigidBody& bodyB = j.b ? *j.b->body : btTypedConstraint::getFixedBody();
  const btTransform& worldA = a.body->getWorldTransform();
  btTransform worldB = j.b ? j.b->body->getWorldTransform() : btTransform::getIdentity();
  Vector3 connectedWorld =
      j.b ? j.b->rigidbody->transform()->TransformPoint(joint->connectedAnchor) : joint->connectedAnchor;
  // Anchors pass through world space because Bullet's body frame sits at the centre of mass, which
  // need not be the transform's origin.
  btVector3 pivotA = worldA.inverse() * ToBt(anchorWorld);
  btVector3 pivotB = worldB.inverse() * ToBt(connectedWorld);

  if (dynamic_cast<SpringJoint*>(joint)) {
    // A free link: the spring is a force, the link only keeps the two bodies from
    // colliding with each other, as every joint does.
    auto link = std::make_unique<btGeneric6DofSpring2Constraint>(*a.body, bodyB, btTransform(btQuaternion::getIdentity(), pivotA),
                                                                 btTransform(btQuaternion::getIdentity(), pivotB));
    // A lower limit above the upper one means free to Bullet, here for three linear and three
    // angular axes.
    for (int axis = 0; axis < 6; ++axis) link->setLimit(axis, 1, -1);
    j.constraint = std::move(link);
  } else if (dynamic_cast<HingeJoint*>(joint)) {
    Vector3 axis = ta->TransformDirection(joint->axis);
    // A zero axis cannot be normalized, so the object's right direction stands in.
    if (glm::length(axis) < 1e-6f) axis = ta->right();
    btMatrix3x3 frame = FrameAround(ToBt(glm::normalize(axis)));
    // A transposed rotation is its inverse, so both frames describe the same world frame now, and
    // the hinge angle is 0 in the pose at build time.
    btTransform frameA(worldA.getBasis().transpose() * frame, pivotA);
    btTransform frameB(worldB.getBasis().transpose() * frame, pivotB);
    auto hinge = std::make_unique<btHingeConstraint>(*a.body, bodyB, frameA, frameB);
    if (j.settings.useLimits) hinge->setLimit(j.settings.limits.min * DEG_TO_RAD, j.settings.limits.max * DEG_TO_RAD);
    j.constraint = std::move(hinge);
  } else {
    btTransform frameA(btQuaternion::getIdentity(), pivotA);
    // A's orientation expressed in B's frame: the joint holds the relative rotation the bodies
    // have at this moment.
    btTransform frameB(worldB.getBasis().transpose() * worldA.getBasis(), pivotB);
    j.constraint = std::make_unique<btFixedConstraint>(*a.body, bodyB, frameA, frameB);
  }
  // `true` turns off collisions between the two linked bodies.
  world.addConstraint(j.constraint.get(), true);
}

void PhysicsWorld::Impl::RemoveJoint(JointEntry& j) {
  // The world must drop its pointer before the constraint is freed. Calling this on a joint that
  // was never built does no harm.
  if (j.constraint) world.removeConstraint(j.constraint.get());
  j.constraint.reset();
  j.built = false;
  // Cleared so that no pointer to a body entry remains after that entry is freed.
  j.a = j.b = nullptr;
}

void PhysicsWorld::Impl::DropJointsOf(BodyEntry& b) {
  for (auto& j : joints)
    if (j->a == &b || j->b == &b) RemoveJoint(*j);
}

void PhysicsWorld::Impl::ApplyJointForces(float dt) {
  for (auto& entry : joints) {
    JointEntry& j = *entry;
    if (!j.built) continue;
    btRigidBody& a = *j.a->body;
    btRigidBody* b = j.b ? j.b->body.get() : nullptr;
    if (auto* spring = dynamic_cast<SpringJoint*>(j.joint)) {
      Vector3 pa = j.a->rigidbody->transform()->TransformPoint(spring->anchor);
      Vector3 pb = j.b ? j.b->rigidbody->transform()->TransformPoint(spring->connectedAnchor) : spring->connectedAnchor;
      Vector3 delta = pb - pa;
      float d = glm::length(delta);
      // Anchors that coincide give no direction to pull in.
      if (d < 1e-6f) continue;
      Vector3 dir = delta / d;
      // Zero between the two distances. With 1 and 2 as minimum and maximum, a length of 3 gives 1
      // (pull), 0.5 gives -0.5 (push) and 1.5 gives 0.
      float stretch = d > spring->maxDistance ? d - spring->maxDistance : (d < spring->minDistance ? d - spring->minDistance : 0);
      btVector3 ra = ToBt(pa) - a.getCenterOfMassPosition();
      btVector3 va = a.getVelocityInLocalPoint(ra);
      btVector3 rb = b ? ToBt(pb) - b->getCenterOfMassPosition() : btVector3(0, 0, 0);
      btVector3 vb = b ? b->getVelocityInLocalPoint(rb) : btVector3(0, 0, 0);
      // Positive while the anchors move apart, so the damper then adds to the pull and resists the
      // motion.
      float closing = glm::dot(ToGlm(vb - va), dir);
      btVector3 impulse = ToBt(dir * (spring->spring * stretch + spring->damper * closing) * dt);
      // Kinematic bodies take no impulse. The others are woken, as a sleeping body would not move
      // under it.
      if (!j.a->kinematic) {
        a.applyImpulse(impulse, ra);
        a.activate(true);
      }
      if (b && !j.b->kinematic) {
        b->applyImpulse(-impulse, rb);
        b->activate(true);
      }
      continue;
    }
    auto* hinge = dynamic_cast<HingeJoint*>(j.joint);
    auto* constraint = dynamic_cast<btHingeConstraint*>(j.constraint.get());
    if (!hinge || !hinge->useSpring || !constraint) continue;
    // The hinge axis is the third column of A's frame, turned into world space with A's current
    // rotation.
    btVector3 axis = a.getWorldTransform().getBasis() * constraint->getAFrame().getBasis().getColumn(2);
    float angle = constraint->getHingeAngle();
    float turning = a.getAngularVelocity().dot(axis) - (b ? b->getAngularVelocity() : btVector3(0, 0, 0)).dot(axis);
    // Angles are in radians from here, so the spring constant is torque per radian: spring 10, no
    // damping, angle 0.5 and target 0 give a torque of -5.
    float target = hinge->spring.targetPosition * DEG_TO_RAD;
    // Bullet's hinge angle grows as A turns about the axis relative to B.
    float torque = -hinge->spring.spring * (angle - target) - hinge->spring.damper * turning;
    btVector3 impulse = axis * torque * dt;
    if (!j.a->kinematic) {
      a.applyTorqueImpulse(impulse);
      a.activate(true);
    }
    if (b && !j.b->kinematic) {
      b->applyTorqueImpulse(-impulse);
      b->activate(true);
    }
  }
}

float PhysicsWorld::HingeAngle(const HingeJoint* joint) const {
  for (auto& j : impl_->joints) {
    if (j->joint != joint) continue;
    // The cast gives null for an unbuilt joint as well, which leads to 0.
    auto* hinge = dynamic_cast<btHingeConstraint*>(j->constraint.get());
    return hinge ? hinge->getHingeAngle() / DEG_TO_RAD : 0;
  }
  return 0;
}

}  // namespace engine
