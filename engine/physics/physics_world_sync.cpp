// Bringing Bullet in line with the components: shapes, where each collider lives, body
// settings and poses; and the body state going into and coming out of a step.
#include <algorithm>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

using bullet::ToBt;
using bullet::ToGlm;

constexpr float DEFAULT_MARGIN = 0.04f;
constexpr float HULL_MARGIN = 0.01f;
constexpr float MIN_HALF_EXTENT = 0.001f;  // a flat box (a wall of depth 0) keeps a sliver
constexpr float MIN_RADIUS = 0.0001f;
constexpr float POSE_TOLERANCE = 1e-4f;  // a child's pose within this is unchanged
constexpr float SLEEP_SPEED = 0.1f;

// Builds the shape around its own origin. The collider's center is not applied here; PlaceOwn and
// RebuildBody add it as an offset. A mesh without vertices gives null, which SyncCollider treats
// as having no place in the world.
std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& s) {
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      Vector3 half = glm::max(s.size * 0.5f, Vector3(MIN_HALF_EXTENT));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Bullet keeps a box's margin inside its half extents, so it has to shrink with a thin box.
      // A size of (2, 2, 0) gives half extents (1, 1, 0.001) and a margin of 0.0005 in place of
      // 0.04.
      box->setMargin(std::min(DEFAULT_MARGIN, std::min({half.x, half.y, half.z}) * 0.5f));
      return box;
    }
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(std::max(s.radius, MIN_RADIUS));
    case ColliderShape::Kind::Capsule: {
      float r = std::max(s.radius, MIN_RADIUS);
      // Bullet wants only the length between the two cap centres. Height 2 with radius 0.5 leaves
      // 1; a height below the diameter leaves 0, which is a sphere.
      float cylinder = std::max(0.0f, s.height - 2 * r);
      if (s.direction == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
      if (s.direction == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
      return std::make_unique<btCapsuleShape>(r, cylinder);
    }
    case ColliderShape::Kind::ConvexMesh: {
      if (!s.vertices || s.vertices->empty()) return nullptr;
      auto hull = std::make_unique<btConvexHullShape>();
      // Passing false puts off the bounds update, which then runs once after the last point and
      // not for each one.
      for (const Vector3& v : *s.vertices) hull->addPoint(ToBt(v * s.meshScale), false);
      hull->recalcLocalAabb();
      hull->optimizeConvexHull();
      // A hull's margin is added outside its points, so a large one would visibly hold objects
      // apart.
      hull->setMargin(HULL_MARGIN);
      return hull;
    }
  }
  return nullptr;
}

// Used only to weigh a body's colliders against each other. A mesh counts as its bounding box, and
// sizes are not clamped here: RebuildBody turns a negative result into 0.
float Volume(const ColliderShape& s) {
  constexpr float PI = std::numbers::pi_v<float>;
  switch (s.kind) {
    case ColliderShape::Kind::Box:
      return s.size.x * s.size.y * s.size.z;
    case ColliderShape::Kind::Sphere:
      return 4.0f / 3.0f * PI * s.radius * s.radius * s.radius;
    case ColliderShape::Kind::Capsule: {
      float cylinder = std::max(0.0f, s.height - 2 * s.radius);
      return PI * s.radius * s.radius * (cylinder + 4.0f / 3.0f * s.radius);
    }
    case ColliderShape::Kind::ConvexMesh: {
      Bounds b = ShapeBounds(s, Vector3(0), Quat::identity);
      return b.size().x * b.size().y * b.size().z;
    }
  }
  return 0;
}

bool Near(const Vector3& a, const Vector3& b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vector3(POSE_TOLERANCE))); }
bool Near(const Quaternion& a, const Quaternion& b) {
  Vector4 d = glm::abs(Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w));
  Vector4 e = glm::abs(Vector4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w));  // q and -q are one rotation
  return glm::all(glm::lessThanEqual(d, Vector4(POSE_TOLERANCE))) || glm::all(glm::lessThanEqual(e, Vector4(POSE_TOLERANCE)));
}

// firstFlag is the bit for X, and the bits for Y and Z must follow it directly. If only firstFlag
// << 1 is set, the result is (1, 0, 1), which stops motion along or about Y.
btVector3 Factors(int constraints, int firstFlag) {
  auto free = [&](int axis) { return (constraints & (firstFlag << axis)) ? 0.0f : 1.0f; };
  return {free(0), free(1), free(2)};
}

}  // namespace

// Finds where the bare shape sits, with any compound offset included. A single collider used
// directly as the body's shape has no offset, because the body's origin is then the shape's
// centre. A collider that is nowhere gives identity.
btTransform ColliderEntry::ShapeWorldTransform() const {
  if (place == Place::Own && ownObject)
    return ownCompound ? ownObject->getWorldTransform() * ownCompound->getChildTransform(0) : ownObject->getWorldTransform();
  if (place == Place::Child && body && childIndex >= 0) {
    const btTransform& w = body->body->getWorldTransform();
    return body->compound ? w * body->compound->getChildTransform(childIndex) : w;
  }
  return btTransform::getIdentity();
}

// Bullet puts a body's origin at its centre of mass, while the Transform has its own pivot. With
// the centre of mass at (0, 1, 0) and no rotation, a Transform at the origin gives a body at (0,
// 1, 0). ReadBack does the reverse.
btTransform BodyEntry::BodyTransform(const Vector3& position, const Quaternion& rotation) const {
  return ToBt(position + rotation * centerOfMass, rotation);
}

// Several queries in the same frame and step share one sync, unless a dirty flag has been set in
// between.
void PhysicsWorld::Impl::SyncForQuery() {
  if (structureDirty || everythingDirty || runtime.clock().frameCount != syncedFrame || stepCount != syncedStep) Sync();
}

// The order matters. Colliders go first because joining, leaving or shifting marks their body
// dirty; dirty bodies are then rebuilt from the settled list of children; poses come last, and a
// body just rebuilt already has its known pose up to date.
void PhysicsWorld::Impl::Sync() {
  if (everythingDirty) {
    // Removing the object sets its place to Out, so SyncCollider below sees a change of place and
    // creates it afresh.
    for (auto& e : colliders) RemoveOwn(*e);
    for (auto& b : bodies) b->dirty = true;
    everythingDirty = false;
  }
  for (auto& b : bodies) {
    const Rigidbody* r = b->rigidbody;
    // These are compared with the copies RebuildBody stored, so a plain write to a component's
    // field is noticed without a setter.
    if (r->isKinematic != b->kinematic || r->gameObject()->layer != b->layer || r->mass != b->mass ||
        r->useGravity != b->useGravity || r->constraints != b->constraints)
      b->dirty = true;
  }
  for (auto& e : colliders) SyncCollider(*e);
  for (auto& b : bodies)
    if (b->dirty) RebuildBody(*b);
  for (auto& b : bodies) SyncBodyPose(*b);
  structureDirty = false;
  syncedFrame = runtime.clock().frameCount;
  syncedStep = stepCount;
}

void PhysicsWorld::Impl::BuildShape(ColliderEntry& e) {
  e.btShape = MakeShape(e.shape);
  // Set even when no shape came out, so an empty mesh is not tried again at every sync but only
  // once its shape changes.
  e.shapeBuilt = true;
  if (!e.btShape && !e.warnedEmpty) {
    e.warnedEmpty = true;
    Log::Warning("MeshCollider on '" + e.collider->name() + "' has no vertices; it collides with nothing");
  }
}

// Decides where a collider belongs and moves it there. A change of shape, place, trigger, layer or
// material takes it out and puts it in again; otherwise only its pose is brought up to date. Body
// children are not given to Bullet here: the body is marked dirty, and RebuildBody does it.
void PhysicsWorld::Impl::SyncCollider(ColliderEntry& e) {
  Collider* c = e.collider;
  Transform* t = c->transform();
  // Looking the Rigidbody up casts every component up the chain: done again only after a
  // change to some object's parent or components.
  if (e.attachedVersion != GameObject::hierarchyVersion()) {
    e.attached = c->attachedRigidbody();
    e.attachedVersion = GameObject::hierarchyVersion();
  }
  Rigidbody* r = e.attached;
  BodyEntry* body = r ? Find(r) : nullptr;
  ColliderShape shape = c->shape().Scaled(t->lossyScale());
  bool trigger = c->isTrigger;
  int layer = c->gameObject()->layer;

  bool shapeChanged = !e.shapeBuilt || !(shape == e.shape);
  if (shapeChanged) {
    // The old shape may still sit in a compound: leave that place before freeing it.
    if (e.place == ColliderEntry::Place::Child) DetachChild(e);
    RemoveOwn(e);
    e.shape = shape;
    BuildShape(e);
  }
  using Place = ColliderEntry::Place;
  // Out means no shape, or a Rigidbody without a BodyEntry. A solid collider on a body becomes a
  // child of it. A trigger gets its own object even on a body, as does a collider without a
  // Rigidbody.
  Place want = !e.btShape || (r && !body) ? Place::Out : (body && !trigger ? Place::Child : Place::Own);
  bool moved = want != e.place || body != e.body;
  bool flagsChanged = trigger != e.trigger || layer != e.layer || !(c->material == e.material);

  Vector3 localPosition{0};
  Quaternion localRotation = Quat::identity;
  if (want == Place::Child) {
    Transform* bt = body->rigidbody->transform();
    // The pose relative to the Rigidbody, leaving out scale, which is already part of the scaled
    // shape.
    Quaternion inv = glm::inverse(bt->rotation());
    localPosition = inv * (t->position() - bt->position());
    localRotation = glm::normalize(inv * t->rotation());
  }

  if (shapeChanged || moved || flagsChanged) {
    // Has to happen while e.body still names the old body, since DetachChild removes the entry
    // from that body's list.
    if (e.place == Place::Child) DetachChild(e);
    RemoveOwn(e);
    e.trigger = trigger;
    e.layer = layer;
    e.material = c->material;
    e.body = body;
    e.place = want;
    if (want == Place::Child) {
      e.localPosition = localPosition;
      e.localRotation = localRotation;
      auto& kids = body->children;
      // Keeps the children ordered by sequence, whatever order they were attached in. RebuildBody
      // takes friction and bounciness from the first child, so the order decides the result.
      kids.insert(std::upper_bound(kids.begin(), kids.end(), &e,
                                   [](const ColliderEntry* a, const ColliderEntry* b) { return a->sequence < b->sequence; }),
                  &e);
      body->dirty = true;
    } else if (want == Place::Own) {
      PlaceOwn(e);
    }
    return;
  }

  if (e.place == Place::Child) {
    // The relative pose is recomputed from world poses and picks up rounding noise as the body
    // turns. Without a tolerance, that noise would rebuild a moving body again and again.
    if (!Near(localPosition, e.localPosition) || !Near(localRotation, e.localRotation)) {
      e.localPosition = localPosition;
      e.localRotation = localRotation;
      body->dirty = true;
    }
  } else if (e.place == Place::Own) {
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    // An exact comparison is enough here: the values are plain copies of the Transform's, and
    // moving an object costs little.
    if (p != e.ownPosition || q != e.ownRotation) {
      e.ownPosition = p;
      e.ownRotation = q;
      e.ownObject->setWorldTransform(ToBt(p, q));
      // Without this, the broadphase would keep the old bounds and a query before the next step
      // could miss the object.
      world.updateSingleAabb(e.ownObject.get());
    }
  }
}

// Needs a built shape and no object from before; SyncCollider calls RemoveOwn first.
void PhysicsWorld::Impl::PlaceOwn(ColliderEntry& e) {
  // A compound only to offset the shape from its object's origin.
  if (e.shape.center != Vector3(0)) {
    e.ownCompound = std::make_unique<btCompoundShape>(false, 1);
    e.ownCompound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(e.shape.center)), e.btShape.get());
  }
  e.ownObject = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *e.ownObject;
  o.setCollisionShape(e.ownCompound ? static_cast<btCollisionShape*>(e.ownCompound.get()) : e.btShape.get());
  // Bullet keeps this raw address, so the entry must stay where it is while the object is in the
  // world.
  o.setUserPointer(&e.owner);
  int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  // Contacts with a trigger are still found, but nothing is pushed.
  if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  o.forceActivationState(DISABLE_DEACTIVATION);
  o.setFriction(e.material.dynamicFriction);
  o.setRestitution(e.material.bounciness);
  Transform* t = e.collider->transform();
  e.ownPosition = t->position();
  e.ownRotation = t->rotation();
  o.setWorldTransform(ToBt(e.ownPosition, e.ownRotation));
  world.addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

// The world and the object hold raw pointers, so the object leaves the world before it is freed,
// and the compound goes after the object that uses it. Does nothing to a collider that is a body's
// child.
void PhysicsWorld::Impl::RemoveOwn(ColliderEntry& e) {
  if (e.ownObject) world.removeCollisionObject(e.ownObject.get());
  e.ownObject.reset();
  e.ownCompound.reset();
  if (e.place == ColliderEntry::Place::Own) e.place = ColliderEntry::Place::Out;
}

// The collider's siblings leave the world with the body, and come back when Sync rebuilds it.
void PhysicsWorld::Impl::DetachChild(ColliderEntry& e) {
  if (BodyEntry* b = e.body) {
    // The compound still points at this collider's shape: keep it out of Bullet until
    // the body is rebuilt without it.
    RemoveBody(*b);
    b->dirty = true;
    std::erase(b->children, &e);
  }
  e.childIndex = -1;
  e.place = ColliderEntry::Place::Out;
}

void PhysicsWorld::Impl::RemoveBody(BodyEntry& b) {
  if (b.inWorld) world.removeRigidBody(b.body.get());
  b.inWorld = false;
}

// Takes the body out, derives its shape, centre of mass, inertia and flags from the components,
// and adds it again at the Transform's pose. Removal comes first because Bullet sorts a body by
// its flags and filter when it is added. The children's shapes must already be built.
void PhysicsWorld::Impl::RebuildBody(BodyEntry& b) {
  RemoveBody(b);
  Rigidbody* r = b.rigidbody;
  btRigidBody& body = *b.body;
  b.kinematic = r->isKinematic;
  b.layer = r->gameObject()->layer;
  b.mass = r->mass;
  b.useGravity = r->useGravity;
  b.constraints = r->constraints;
  // Bullet treats a mass of 0 as a static body, so a dynamic one keeps a tiny mass.
  float mass = std::max(r->mass, 1e-7f);

  // Centre of mass: the colliders' centres weighted by volume (equal weights when all
  // are flat).
  std::vector<float> weights;
  float total = 0;
  for (ColliderEntry* c : b.children) {
    weights.push_back(std::max(Volume(c->shape), 0.0f));
    total += weights.back();
  }
  // With no children, total stays 0 here, but the loops that divide by it then have nothing to run
  // over.
  if (total <= 0) {
    std::fill(weights.begin(), weights.end(), 1.0f);
    total = static_cast<float>(weights.size());
  }
  Vector3 com{0};
  for (size_t i = 0; i < b.children.size(); ++i) {
    const ColliderEntry* c = b.children[i];
    // Volumes 1 and 3 with centres at x = 0 and x = 4 have weights 0.25 and 0.75, which puts the
    // centre of mass at x = 3.
    com += (c->localPosition + c->localRotation * c->shape.center) * (weights[i] / total);
  }
  b.centerOfMass = com;
  r->center_of_mass_ = com;

  // The body still points at the old compound, so it is kept alive until a new shape has been set.
  std::unique_ptr<btCompoundShape> old = std::move(b.compound);
  btVector3 inertia(0, 0, 0);
  if (b.children.empty()) {
    body.setCollisionShape(&b.empty);
    inertia = btVector3(0.1f, 0.1f, 0.1f) * mass;  // a ball of radius 0.5
  } else if (b.children.size() == 1 && Near(b.children[0]->localRotation, Quat::identity)) {
    // One collider, centred on the centre of mass by construction: Bullet's shape pair
    // algorithms beat a compound.
    ColliderEntry* c = b.children[0];
    c->childIndex = 0;
    c->btShape->calculateLocalInertia(mass, inertia);
    body.setCollisionShape(c->btShape.get());
  } else {
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
    for (size_t i = 0; i < b.children.size(); ++i) {
      ColliderEntry* c = b.children[i];
      c->childIndex = static_cast<int>(i);
      // Places each child relative to the centre of mass. In the example above, the children end
      // up at x = -3 and x = 1.
      Vector3 at = c->localPosition + c->localRotation * c->shape.center - com;
      b.compound->addChildShape(ToBt(at, c->localRotation), c->btShape.get());
      // Inertia of each part about the common centre (parallel axes, axis-aligned).
      float share = mass * weights[i] / total;
      btVector3 own;
      c->btShape->calculateLocalInertia(share, own);
      // With mass 8 and volumes 1 and 3, the second part has a share of 6. At x = 1 it adds (0, 6,
      // 6) to its own inertia: the offset counts only for axes it is not on.
      inertia += own + btVector3(at.y * at.y + at.z * at.z, at.x * at.x + at.z * at.z, at.x * at.x + at.y * at.y) * share;
    }
    body.setCollisionShape(b.compound.get());
  }
  old.reset();

  int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (b.kinematic) {
    // setMassProps marks a body of mass 0 as static, so the flags must be written after it to make
    // the body kinematic.
    body.setMassProps(0, btVector3(0, 0, 0));
    flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setMassProps(mass, inertia);
    flags &= ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setCollisionFlags(flags);
    // Forced, because a plain change of state is ignored while deactivation is disabled, as it is
    // on a body that was kinematic.
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
  body.updateInertiaTensor();
  // Must be settled before addRigidBody, which hands the world's gravity to a dynamic body unless
  // this flag is set. Gravity already stored in the body is cleared as well.
  if (b.useGravity) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  // Bullet's own damping stays off because ApplyBodyState applies the drag.
  body.setDamping(0, 0);
  body.setSleepingThresholds(SLEEP_SPEED, SLEEP_SPEED);
  body.setLinearFactor(Factors(b.constraints, RigidbodyConstraints::FreezePositionX));
  body.setAngularFactor(Factors(b.constraints, RigidbodyConstraints::FreezeRotationX));
  if (!b.children.empty()) {
    body.setFriction(b.children.front()->material.dynamicFriction);
    body.setRestitution(b.children.front()->material.bounciness);
    // Sweep fast bodies so a quick ball cannot pass through a thin ring in one step.
    btVector3 lo, hi;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 extent = hi - lo;
    // A shape 1 wide at its thinnest gets 0.4: the swept sphere fits inside it, and the sweep
    // starts only when one step moves the body more than 0.4.
    float radius = 0.4f * std::min({extent.x(), extent.y(), extent.z()});
    body.setCcdMotionThreshold(radius);
    body.setCcdSweptSphereRadius(radius);
  }

  Transform* t = r->transform();
  b.knownPosition = t->position();
  b.knownRotation = t->rotation();
  btTransform pose = b.BodyTransform(b.knownPosition, b.knownRotation);
  // The interpolation pose is set too, so that the rebuild does not count as motion:
  // ApplyBodyState measures a kinematic body's velocity from it.
  body.setWorldTransform(pose);
  body.setInterpolationWorldTransform(pose);
  b.motion.pose = pose;
  // The groups are given explicitly because Bullet's defaults would filter a kinematic body
  // against static objects.
  world.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  b.inWorld = true;
  b.dirty = false;
  ++b.rebuilds;
}

// The known pose is the one RebuildBody or ReadBack last saw on the Transform, so any difference
// means that other code has moved it.
void PhysicsWorld::Impl::SyncBodyPose(BodyEntry& b) {
  if (!b.inWorld) return;
  Transform* t = b.rigidbody->transform();
  Vector3 p = t->position();
  Quaternion q = t->rotation();
  if (p == b.knownPosition && q == b.knownRotation) return;
  // Moved by code: a teleport. A kinematic body keeps its last step's pose as the start
  // of its next move, so it still pushes what it moves into.
  b.knownPosition = p;
  b.knownRotation = q;
  btTransform pose = b.BodyTransform(p, q);
  b.body->setWorldTransform(pose);
  b.motion.pose = pose;
  if (!b.kinematic) {
    b.body->setInterpolationWorldTransform(pose);
    // A sleeping body would otherwise hang at its new place without falling.
    b.body->activate(true);
  }
  world.updateSingleAabb(b.body.get());
}

// Hands velocities, forces and requested moves to Bullet before a step, then clears the pending
// requests. A body outside the world is skipped and keeps its requests. dt must be above 0, since
// the kinematic branch divides by it.
void PhysicsWorld::Impl::ApplyBodyState(float dt) {
  for (auto& entry : bodies) {
    BodyEntry& b = *entry;
    Rigidbody* r = b.rigidbody;
    if (!b.inWorld) continue;
    btRigidBody& body = *b.body;
    const Rigidbody::Pending& pending = *r->pending_;
    if (b.kinematic) {
      // If only a position or only a rotation was requested, the other half keeps its known value.
      Vector3 p = pending.hasMovePosition ? pending.movePosition : b.knownPosition;
      Quaternion q = pending.hasMoveRotation ? glm::normalize(pending.moveRotation) : b.knownRotation;
      b.moving = pending.hasMovePosition || pending.hasMoveRotation;
      b.motion.pose = b.BodyTransform(p, q);
      // The speed of the centre of mass over the step: moving 0.1 in 0.02 seconds gives 5.
      b.stepVelocity = ToGlm(b.motion.pose.getOrigin() - body.getInterpolationWorldTransform().getOrigin()) / dt;
    } else {
      // The known velocities are what ReadBack last wrote to the component, so a difference is a
      // change made by code and has to wake the body.
      bool wake = r->velocity != b.knownVelocity || r->angularVelocity != b.knownAngularVelocity;
      if (pending.hasMovePosition || pending.hasMoveRotation) {
        Vector3 p = pending.hasMovePosition ? pending.movePosition : b.knownPosition;
        Quaternion q = pending.hasMoveRotation ? glm::normalize(pending.moveRotation) : b.knownRotation;
        btTransform pose = b.BodyTransform(p, q);
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        wake = true;
      }
      btVector3 lf = body.getLinearFactor(), af = body.getAngularFactor();
      // Dividing means strong drag slows a body but cannot turn it around. Velocity 10 with drag 5
      // and dt 0.02 becomes 10 / 1.1, about 9.09. The factors zero the frozen axes.
      btVector3 v = ToBt(r->velocity) * lf / (1 + r->drag * dt);
      btVector3 w = ToBt(r->angularVelocity) * af / (1 + r->angularDrag * dt);
      body.setLinearVelocity(v);
      body.setAngularVelocity(w);
      // Multiplying by the same clamped mass as in RebuildBody cancels Bullet's division, so a
      // velocity change acts equally on light and heavy bodies.
      Vector3 impulse = pending.impulse + pending.velocityChange * std::max(r->mass, 1e-7f);
      if (impulse != Vector3(0)) {
        body.applyCentralImpulse(ToBt(impulse));
        wake = true;
      }
      if (pending.torqueImpulse != Vector3(0)) {
        body.applyTorqueImpulse(ToBt(pending.torqueImpulse));
        wake = true;
      }
      if (pending.angularVelocityChange != Vector3(0)) {
        // Added straight to the velocity, so the inertia plays no part; the frozen axes have to be
        // masked by hand.
        body.setAngularVelocity(body.getAngularVelocity() + ToBt(pending.angularVelocityChange) * af);
        wake = true;
      }
      // Waking only on a change lets a resting body stay asleep.
      if (wake) body.activate(true);
      b.stepVelocity = ToGlm(body.getLinearVelocity());
    }
    *r->pending_ = {};
  }
}

// Copies the result of a step to the components and records what it wrote, so that later changes
// by code can be told apart from it.
void PhysicsWorld::Impl::ReadBack() {
  for (auto& entry : bodies) {
    BodyEntry& b = *entry;
    if (!b.inWorld) continue;
    Rigidbody* r = b.rigidbody;
    btRigidBody& body = *b.body;
    Transform* t = r->transform();
    // A sleeping body has not moved, and a kinematic one moves only when asked, so their
    // Transforms are left alone.
    bool writePose = b.kinematic ? b.moving : body.getActivationState() != ISLAND_SLEEPING;
    if (writePose) {
      const btTransform& w = b.kinematic ? b.motion.pose : body.getWorldTransform();
      Quaternion q = glm::normalize(ToGlm(w.getRotation()));
      // Reverses BodyTransform: the rotated centre of mass is taken off the body's origin to get
      // back to the pivot.
      t->SetPosition(ToGlm(w.getOrigin()) - q * b.centerOfMass);
      t->SetRotation(q);
      // Read from the Transform and not from Bullet, because storing may round the values and
      // SyncBodyPose compares them exactly.
      b.knownPosition = t->position();
      b.knownRotation = t->rotation();
    }
    b.moving = false;
    btVector3 w = body.getAngularVelocity();
    float limit = std::max(r->maxAngularVelocity, 0.0f);
    if (!b.kinematic && w.length() > limit) {
      // Scales the length and keeps the axis: a spin of 14 with a limit of 7 is halved. A zero
      // spin never gets here, so the division is sound.
      w *= limit / w.length();
      body.setAngularVelocity(w);
    }
    r->velocity = b.knownVelocity = ToGlm(body.getLinearVelocity());
    r->angularVelocity = b.knownAngularVelocity = ToGlm(w);
  }
  // Triggers riding on bodies go where the step took their bodies.
  for (auto& e : colliders) {
    // An own object with a body is a trigger. This loop runs after the bodies' Transforms are
    // written, as it reads the poses that follow from them.
    if (e->place != ColliderEntry::Place::Own || !e->body) continue;
    Transform* t = e->collider->transform();
    e->ownPosition = t->position();
    e->ownRotation = t->rotation();
    e->ownObject->setWorldTransform(ToBt(e->ownPosition, e->ownRotation));
    world.updateSingleAabb(e->ownObject.get());
  }
}

}  // namespace engine
