// Touching pairs after a step, and the collision and trigger callbacks they raise.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <map>

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/contact_listeners.h"

namespace engine {
namespace {

using bullet::ToGlm;

// Solid shapes count as touching within this gap; triggers only when they overlap.
constexpr float CONTACT_OFFSET = 0.01f;

// The colliders behind one Bullet object.
std::vector<ColliderEntry*> EntriesOf(const btCollisionObject* object) {
  // Returns every child of a body, where ResolveEntry picks one; an object without an owner gives
  // an empty list.
  auto* owner = static_cast<const ObjectOwner*>(object->getUserPointer());
  if (!owner) return {};
  if (owner->collider) return {owner->collider};
  return owner->body ? owner->body->children : std::vector<ColliderEntry*>{};
}

bool ShapesOverlap(const ColliderEntry& a, const ColliderEntry& b) {
  if (!a.btShape || !b.btShape) return false;
  // Distance returns false both when the cores penetrate and when the solver fails, so the status
  // decides: a failure counts as no overlap.
  btGjkEpaSolver2::sResults result;
  // Bullet's distance works on the shapes without their margins.
  if (!btGjkEpaSolver2::Distance(a.btShape.get(), a.ShapeWorldTransform(), b.btShape.get(), b.ShapeWorldTransform(),
                                 btVector3(1, 0, 0), result))
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
  // The cores are apart here, so the shapes overlap if the gap is smaller than both margins
  // together. A sphere's core is its centre and its margin the radius: two spheres of radius 0.5
  // with centres 0.9 apart overlap, since 0.9 < 1.0.
  return result.distance < a.btShape->getMargin() + b.btShape->getMargin();
}

struct SideInfo {
  BodyEntry* body = nullptr;
  bool trigger = false;
  int layer = 0;
};

// Needs an owner with one of its two pointers set. A body's compound holds solid colliders only,
// so it is never a trigger; a collider with its own object may still name the Rigidbody it rides
// on.
SideInfo Describe(const ObjectOwner& o) {
  if (o.body) return {o.body, false, o.body->layer};
  return {o.collider->body, o.collider->trigger, o.collider->layer};
}

}  // namespace

// An object without an owner never pairs. A pair refused here gets no manifold and never reaches
// CollectContacts.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  auto* o0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  auto* o1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  auto* w0 = static_cast<const ObjectOwner*>(o0->getUserPointer());
  auto* w1 = static_cast<const ObjectOwner*>(o1->getUserPointer());
  return w0 && w1 && impl_.ShouldPair(*w0, *w1);
}

bool PhysicsWorld::Impl::ShouldPair(const ObjectOwner& a, const ObjectOwner& b) const {
  // A body without solid colliders carries only the empty shape, which can touch nothing.
  if ((a.body && !a.body->hasSolidColliders()) || (b.body && !b.body->hasSolidColliders())) return false;
  SideInfo sa = Describe(a), sb = Describe(b);
  // Keeps a trigger from meeting the solid colliders of its own Rigidbody. The null test matters:
  // two static colliders both have no body and are not the same one.
  if (sa.body && sa.body == sb.body) return false;
  if (!LayersCollide(sa.layer, sb.layer)) return false;
  // A trigger pair needs a Rigidbody on either side, and a kinematic one will do. A solid pair
  // needs one that is not kinematic, since otherwise nothing could be pushed.
  if (sa.trigger || sb.trigger) return sa.body || sb.body;
  return (sa.body && !sa.body->kinematic) || (sb.body && !sb.body->kinematic);
}

std::vector<ContactPairs<PairContacts>::Event> PhysicsWorld::Impl::CollectContacts() {
  struct Gathered {
    PairIdentity identity;
    PairContacts data;
  };
  // Contact points from all manifolds of a pair merge under one key, and the map's ordering fixes
  // the order in which pairs are reported.
  std::map<PairKey, Gathered> gathered;
  auto gather = [&](ColliderEntry* e0, ColliderEntry* e1, bool trigger, bool& firstIsA) -> Gathered& {
    // Side A is the lower instance id whatever order Bullet used: for ids 12 and 7, firstIsA is
    // false and A is the second collider.
    firstIsA = e0->collider->GetInstanceID() < e1->collider->GetInstanceID();
    ColliderEntry* a = firstIsA ? e0 : e1;
    ColliderEntry* b = firstIsA ? e1 : e0;
    Gathered& g = gathered[{a->collider->GetInstanceID(), b->collider->GetInstanceID()}];
    g.identity = {a->sequence, b->sequence, trigger};
    return g;
  };

  // Solid contacts come from the manifolds the step solved. Shapes that pass through
  // each other leave stale points there, so triggers are tested for overlap instead,
  // at the poses after the step.
  int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      ColliderEntry* e0 = ResolveEntry(m->getBody0(), pt.m_index0);
      ColliderEntry* e1 = ResolveEntry(m->getBody1(), pt.m_index1);
      if (!e0 || !e1 || e0 == e1 || e0->trigger || e1->trigger) continue;
      float d = pt.getDistance();
      // Bullet also keeps points for shapes that are merely close. A gap of 0.02 counts only if
      // the solver pushed there, while one of 0.005 counts even without an impulse.
      if (d > CONTACT_OFFSET && pt.getAppliedImpulse() <= 0) continue;
      bool firstIsA = false;
      Gathered& g = gather(e0, e1, false, firstIsA);
      // Bullet's normal points from body 1 toward body 0.
      Vector3 normal = ToGlm(pt.m_normalWorldOnB) * (firstIsA ? 1.0f : -1.0f);
      Vector3 point = (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB())) * 0.5f;
      ColliderEntry* a = firstIsA ? e0 : e1;
      ColliderEntry* b = firstIsA ? e1 : e0;
      g.data.contacts.push_back({point, normal, d, a->collider, b->collider});
      // The normal points from B toward A, so the sum over all points is the push that A received.
      g.data.impulseOnA += normal * pt.getAppliedImpulse();
    }
  }

  btOverlappingPairCache* cache = world.getPairCache();
  const btBroadphasePair* candidates = cache->getOverlappingPairArrayPtr();
  for (int i = 0, n = cache->getNumOverlappingPairs(); i < n; ++i) {
    auto* o0 = static_cast<const btCollisionObject*>(candidates[i].m_pProxy0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(candidates[i].m_pProxy1->m_clientObject);
    // Cheap test first: only pairs in which an object gives no contact response go on to the shape
    // test.
    if (!o0->hasContactResponse() || !o1->hasContactResponse()) {
      for (ColliderEntry* e0 : EntriesOf(o0))
        for (ColliderEntry* e1 : EntriesOf(o1)) {
          if (e0 == e1 || !(e0->trigger || e1->trigger) || !ShapesOverlap(*e0, *e1)) continue;
          bool firstIsA = false;
          // The call alone records the pair; its contacts and impulse stay empty.
          gather(e0, e1, true, firstIsA);
        }
    }
  }
  for (auto& [key, g] : gathered) pairs.Report(key, g.identity, std::move(g.data));
  // Tells Finish whether both registrations of a pair still exist. A collider switched off and on
  // again has a new sequence, so its old pair fails this test.
  return pairs.Finish([this](const PairKey&, const PairIdentity& id) {
    return sequenceIndex.count(id.sequenceA) && sequenceIndex.count(id.sequenceB);
  });
}

bool PhysicsWorld::Impl::IsLive(Collider* c, long sequence) const {
  // Being enabled is not enough: an earlier callback may have switched the collider off and on
  // again, and then the old sequence no longer leads to it.
  if (!c || !c->isActiveAndEnabled()) return false;
  auto it = sequenceIndex.find(sequence);
  return it != sequenceIndex.end() && it->second->collider == c;
}

Rigidbody* PhysicsWorld::Impl::BodyOf(const Collider* c) const {
  const ColliderEntry* e = Find(c);
  return e && e->body ? e->body->rigidbody : nullptr;
}

// Uses the velocity from before the solver ran, because afterwards the impact has already changed
// it. A collider without a body counts as standing still.
Vector3 PhysicsWorld::Impl::StepVelocity(const Collider* c) const {
  const ColliderEntry* e = Find(c);
  return e && e->body ? e->body->stepVelocity : Vector3(0);
}

void PhysicsWorld::Impl::Dispatch(const std::vector<ContactPairs<PairContacts>::Event>& events) {
  // Events name colliders by sequence, and these helpers look them up when called, so a collider
  // unregistered by an earlier callback resolves to null instead of a stale pointer.
  auto resolve = [this](long sequence) -> Collider* {
    auto it = sequenceIndex.find(sequence);
    return it == sequenceIndex.end() ? nullptr : it->second->collider;
  };
  auto live = [this](Collider* c, long sequence) { return IsLive(c, sequence); };
  auto bodyOf = [this](Collider* c) { return BodyOf(c); };
  auto deliver = [this](const ContactPairs<PairContacts>::Event& e, Collider& self, Collider& other, bool selfIsA,
                        const auto& forEachReceiver) {
    if (e.identity.trigger) {
      forEachReceiver([&](Behaviour& b) {
        // Behaviours that do not implement the listener interface are passed over.
        auto* l = dynamic_cast<ITriggerListener*>(&b);
        if (!l) return;
        if (e.phase == ContactPhase::Enter) l->OnTriggerEnter(other);
        if (e.phase == ContactPhase::Stay) l->OnTriggerStay(other);
        if (e.phase == ContactPhase::Exit) l->OnTriggerExit(other);
      });
      return;
    }
    Collision collision;
    collision.collider = &other;
    collision.gameObject = other.gameObject();
    collision.rigidbody = BodyOf(&other);
    collision.transform = collision.rigidbody ? collision.rigidbody->transform() : other.transform();
    // Seen from self: if self moves at 5 along x toward a resting other, the result is -5 along x.
    collision.relativeVelocity = StepVelocity(&other) - StepVelocity(&self);
    // A copy, because the flip below must not alter the event, which also serves the other side.
    collision.contacts = e.data.contacts;
    collision.impulse = selfIsA ? e.data.impulseOnA : -e.data.impulseOnA;
    // The event is stored from A's side. For B, the normals and the impulse change sign and each
    // point's two colliders trade places.
    if (!selfIsA)
      for (ContactPoint& c : collision.contacts) {
        c.normal = -c.normal;
        std::swap(c.thisCollider, c.otherCollider);
      }
    forEachReceiver([&](Behaviour& b) {
      auto* l = dynamic_cast<ICollisionListener*>(&b);
      if (!l) return;
      if (e.phase == ContactPhase::Enter) l->OnCollisionEnter(collision);
      if (e.phase == ContactPhase::Stay) l->OnCollisionStay(collision);
      if (e.phase == ContactPhase::Exit) l->OnCollisionExit(collision);
    });
  };
  DeliverContacts<Collider, PairContacts>(events, resolve, live, bodyOf, deliver);
}

}  // namespace engine
