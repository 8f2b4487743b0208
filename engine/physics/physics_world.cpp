/*
 * Keeps one entry per registered collider, body and joint, and drives Bullet from those entries.
 * Registering only files an entry and marks the structure dirty; Bullet's side is brought up to
 * date at the start of the next step or by SyncTransforms. Step runs in a fixed order: structure,
 * joints, body state, forces, simulation, poses back, callbacks. The vectors own the entries while
 * the index maps hold raw pointers into them, so both must change together.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Touching colliders use the average of their frictions and of their bounciness.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
  const ColliderEntry* a = ResolveEntry(w0->getCollisionObject(), index0);
  const ColliderEntry* b = ResolveEntry(w1->getCollisionObject(), index1);
  // Without an entry on either side, the point keeps the friction and restitution Bullet worked
  // out before this call.
  if (!a || !b) return false;
  // Frictions of 0.6 and 0.2 give 0.4.
  cp.m_combinedFriction = (a->material.dynamicFriction + b->material.dynamicFriction) * 0.5f;
  cp.m_combinedRestitution = (a->material.bounciness + b->material.bounciness) * 0.5f;
  return true;
}

// Guards both uses of a layer number, as a row of ignoreMatrix and as a bit shift: a layer outside
// the range would write past the array.
bool ValidLayer(int layer, const char* what) {
  if (layer >= 0 && layer < LayerMask::LAYER_COUNT) return true;
  Log::Error(std::string(what) + ": layer " + std::to_string(layer) + " is outside 0-31");
  return false;
}

}  // namespace

ColliderEntry* ResolveEntry(const btCollisionObject* object, int childIndex) {
  auto* owner = static_cast<const ObjectOwner*>(object->getUserPointer());
  if (!owner) return nullptr;
  if (owner->collider) return owner->collider;
  if (!owner->body || owner->body->children.empty()) return nullptr;
  const auto& children = owner->body->children;
  // A body with a single collider uses that shape directly instead of a compound, so Bullet's
  // index is no child number (-1 for a convex shape). Such values fall back to child 0.
  if (childIndex < 0 || childIndex >= static_cast<int>(children.size())) childIndex = 0;
  return children[childIndex];
}

PhysicsWorld::Impl::Impl(Runtime& rt) : runtime(rt) {
  world.setGravity(btVector3(0, -9.81f, 0));
  // Bullet asks the filter when a pair first overlaps, so it has to be in place before objects are
  // added.
  world.getPairCache()->setOverlapFilterCallback(&filter);
  // This is one global for the whole process, and Bullet calls it only when at least one of the
  // two objects carries the custom material flag.
  gContactAddedCallback = &CombineMaterials;
}

PhysicsWorld::Impl::~Impl() {
  // Bullet reads its objects while it is torn down: take them out first.
  for (auto& j : joints) {
    // Constraints refer to their bodies, so joints leave first, while both bodies still exist.
    RemoveJoint(*j);
    j->joint->world_ = nullptr;
  }
  for (auto& e : colliders) {
    RemoveOwn(*e);
    e->collider->world_ = nullptr;
  }
  for (auto& b : bodies) {
    RemoveBody(*b);
    b->rigidbody->world_ = nullptr;
  }
}

ColliderEntry* PhysicsWorld::Impl::Find(const Collider* c) const {
  auto it = colliderIndex.find(c);
  return it == colliderIndex.end() ? nullptr : it->second;
}

BodyEntry* PhysicsWorld::Impl::Find(const Rigidbody* r) const {
  auto it = bodyIndex.find(r);
  return it == bodyIndex.end() ? nullptr : it->second;
}

PhysicsWorld::PhysicsWorld(Runtime& runtime) : impl_(std::make_unique<Impl>(runtime)) {
  // The step length is read on each call, so a changed fixed step applies from the next one. The
  // hook is held in impl_ because the lambda captures `this`.
  impl_->hook = runtime.AddHook(Phase::Physics, [this] { Step(Time::fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::gravity() const { return bullet::ToGlm(impl_->world.getGravity()); }

void PhysicsWorld::SetGravity(const Vector3& g) { impl_->world.setGravity(bullet::ToBt(g)); }

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (!ValidLayer(layer1, "IgnoreLayerCollision") || !ValidLayer(layer2, "IgnoreLayerCollision")) return;
  // LayersCollide reads a single bit and pairs arrive in either order, so the matrix must stay
  // symmetric: ignoring 3 and 5 sets bit 5 in row 3 and bit 3 in row 5.
  auto set = [&](int a, int b) {
    if (ignore)
      impl_->ignoreMatrix[a] |= 1u << b;
    else
      impl_->ignoreMatrix[a] &= ~(1u << b);
  };
  set(layer1, layer2);
  set(layer2, layer1);
  // Pairs Bullet already holds were filtered under the old matrix.
  impl_->everythingDirty = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
  if (!ValidLayer(layer1, "GetIgnoreLayerCollision") || !ValidLayer(layer2, "GetIgnoreLayerCollision")) return false;
  return !impl_->LayersCollide(layer1, layer2);
}

std::vector<Collider*> PhysicsWorld::colliders() const {
  std::vector<Collider*> out;
  for (auto& e : impl_->colliders) out.push_back(e->collider);
  return out;
}

std::vector<Rigidbody*> PhysicsWorld::rigidbodies() const {
  std::vector<Rigidbody*> out;
  for (auto& b : impl_->bodies) out.push_back(b->rigidbody);
  return out;
}

std::vector<Joint*> PhysicsWorld::joints() const {
  std::vector<Joint*> out;
  for (auto& j : impl_->joints) out.push_back(j->joint);
  return out;
}

void PhysicsWorld::Step(float seconds) {
  if (seconds <= 0) return;
  Impl& w = *impl_;
  // Sync comes before SyncJoints because joints compare the rebuild counts of their bodies and
  // take pivots from the bodies' current transforms.
  w.Sync();
  w.SyncJoints();
  w.ApplyBodyState(seconds);
  w.ApplyJointForces(seconds);
  // With 0 substeps Bullet takes exactly one step of `seconds`, without keeping leftover time or
  // interpolating.
  w.world.stepSimulation(seconds, 0, seconds);
  ++w.stepCount;
  w.ReadBack();
  // The events are complete before the first callback runs, so a handler that unregisters
  // something cannot disturb the gathering.
  w.Dispatch(w.CollectContacts());
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
  return impl_->RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                   float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return impl_->SphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
}

void PhysicsWorld::Register(Collider* c) {
  Impl& w = *impl_;
  if (w.Find(c)) return;
  auto e = std::make_unique<ColliderEntry>();
  e->collider = c;
  // A fresh number for each registration lets contact events tell this one from an earlier one of
  // the same collider.
  e->sequence = w.nextSequence++;
  // Entries live on the heap, so this address stays good when the vector grows.
  e->owner.collider = e.get();
  w.colliderIndex[c] = e.get();
  w.sequenceIndex[e->sequence] = e.get();
  w.colliders.push_back(std::move(e));
  c->world_ = this;
  w.structureDirty = true;
}

void PhysicsWorld::Unregister(Collider* c) {
  Impl& w = *impl_;
  ColliderEntry* e = w.Find(c);
  if (!e) return;
  // The body's compound and child list point at this entry and its shape, so they must let go
  // before it is freed below.
  if (e->place == ColliderEntry::Place::Child) w.DetachChild(*e);
  w.RemoveOwn(*e);
  w.colliderIndex.erase(c);
  w.sequenceIndex.erase(e->sequence);
  std::erase_if(w.colliders, [&](auto& p) { return p.get() == e; });
  c->world_ = nullptr;
  w.structureDirty = true;
}

void PhysicsWorld::Register(Rigidbody* r) {
  Impl& w = *impl_;
  if (w.Find(r)) return;
  auto b = std::make_unique<BodyEntry>();
  b->rigidbody = r;
  b->sequence = w.nextSequence++;
  b->owner.body = b.get();
  // Mass, inertia and the empty shape are placeholders: a new entry starts dirty and is rebuilt at
  // the next sync. `motion` and `empty` are declared before `body` in the entry, so they outlive
  // the Bullet body that points to them.
  btRigidBody::btRigidBodyConstructionInfo info(1, &b->motion, &b->empty, btVector3(1, 1, 1));
  b->body = std::make_unique<btRigidBody>(info);
  b->body->setUserPointer(&b->owner);
  w.bodyIndex[r] = b.get();
  w.bodies.push_back(std::move(b));
  r->world_ = this;
  w.structureDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody* r) {
  Impl& w = *impl_;
  BodyEntry* b = w.Find(r);
  if (!b) return;
  // Must precede freeing the entry, since joints hold raw pointers to it and their constraints to
  // its Bullet body.
  w.DropJointsOf(*b);
  w.RemoveBody(*b);
  for (auto& e : w.colliders) {
    if (e->body != b) continue;
    w.RemoveOwn(*e);
    // The colliders stay registered without their body; placed nowhere, they are given a new place
    // by the next sync.
    e->place = ColliderEntry::Place::Out;
    e->body = nullptr;
    e->childIndex = -1;
  }
  w.bodyIndex.erase(r);
  std::erase_if(w.bodies, [&](auto& p) { return p.get() == b; });
  r->world_ = nullptr;
  *r->pending_ = {};
  w.structureDirty = true;
}

void PhysicsWorld::Register(Joint* j) {
  Impl& w = *impl_;
  for (auto& e : w.joints)
    if (e->joint == j) return;
  auto e = std::make_unique<JointEntry>();
  e->joint = j;
  w.joints.push_back(std::move(e));
  // No dirty flag is needed here: SyncJoints looks at each joint in every step.
  j->world_ = this;
}

void PhysicsWorld::Unregister(Joint* j) {
  Impl& w = *impl_;
  for (auto& e : w.joints)
    if (e->joint == j) w.RemoveJoint(*e);
  std::erase_if(w.joints, [&](auto& e) { return e->joint == j; });
  j->world_ = nullptr;
}

void PhysicsWorld::MarkDirty(Rigidbody* r) {
  if (BodyEntry* b = impl_->Find(r)) {
    b->dirty = true;
    impl_->structureDirty = true;
  }
}

// The flag is world-wide, so which collider changed is not recorded.
void PhysicsWorld::MarkDirty(Collider*) { impl_->structureDirty = true; }

bool PhysicsWorld::IsSleeping(const Rigidbody* r) const {
  const BodyEntry* b = impl_->Find(r);
  return b && b->inWorld && b->body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::SetSleeping(Rigidbody* r, bool sleeping) {
  BodyEntry* b = impl_->Find(r);
  if (!b || b->kinematic) return;
  if (!sleeping) {
    b->body->activate(true);
    return;
  }
  r->velocity = r->angularVelocity = Vector3(0);
  // The known velocities must follow, or the zeros written above would look like a change made by
  // code since the last step.
  b->knownVelocity = b->knownAngularVelocity = Vector3(0);
  b->body->setLinearVelocity(btVector3(0, 0, 0));
  b->body->setAngularVelocity(btVector3(0, 0, 0));
  b->body->setActivationState(ISLAND_SLEEPING);
}

}  // namespace engine
