// Touching pairs after a step, and the collision and trigger callbacks they raise.
#include <map>

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

using bullet::ToGlm;

// Solid shapes count as touching within this gap; triggers only when they overlap.
constexpr float CONTACT_OFFSET = 0.01f;

struct SideInfo {
  BodyEntry* body = nullptr;
  bool trigger = false;
  int layer = 0;
};

SideInfo Describe(const ObjectOwner& o) {
  if (o.body) return {o.body, false, o.body->layer};
  return {o.collider->body, o.collider->trigger, o.collider->layer};
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  auto* o0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  auto* o1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  auto* w0 = static_cast<const ObjectOwner*>(o0->getUserPointer());
  auto* w1 = static_cast<const ObjectOwner*>(o1->getUserPointer());
  return w0 && w1 && impl_.ShouldPair(*w0, *w1);
}

bool PhysicsWorld::Impl::ShouldPair(const ObjectOwner& a, const ObjectOwner& b) const {
  if ((a.body && !a.body->hasSolidColliders()) || (b.body && !b.body->hasSolidColliders())) return false;
  SideInfo sa = Describe(a), sb = Describe(b);
  if (sa.body && sa.body == sb.body) return false;
  if (!LayersCollide(sa.layer, sb.layer)) return false;
  if (sa.trigger || sb.trigger) return sa.body || sb.body;
  return (sa.body && !sa.body->kinematic) || (sb.body && !sb.body->kinematic);
}

std::vector<ContactPairs<PairContacts>::Event> PhysicsWorld::Impl::CollectContacts() {
  struct Gathered {
    PairIdentity identity;
    PairContacts data;
  };
  std::map<PairKey, Gathered> gathered;
  int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      ColliderEntry* e0 = ResolveEntry(m->getBody0(), pt.m_index0);
      ColliderEntry* e1 = ResolveEntry(m->getBody1(), pt.m_index1);
      if (!e0 || !e1 || e0 == e1) continue;
      bool trigger = e0->trigger || e1->trigger;
      float d = pt.getDistance();
      if (trigger ? d > 0 : (d > CONTACT_OFFSET && pt.getAppliedImpulse() <= 0)) continue;
      bool firstIsA = e0->collider->GetInstanceID() < e1->collider->GetInstanceID();
      ColliderEntry* a = firstIsA ? e0 : e1;
      ColliderEntry* b = firstIsA ? e1 : e0;
      Gathered& g = gathered[{a->collider->GetInstanceID(), b->collider->GetInstanceID()}];
      g.identity = {a->sequence, b->sequence, trigger};
      if (trigger) continue;
      // Bullet's normal points from body 1 toward body 0.
      Vector3 normal = ToGlm(pt.m_normalWorldOnB) * (firstIsA ? 1.0f : -1.0f);
      Vector3 point = (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB())) * 0.5f;
      g.data.contacts.push_back({point, normal, d, a->collider, b->collider});
      g.data.impulseOnA += normal * pt.getAppliedImpulse();
    }
  }
  for (auto& [key, g] : gathered) pairs.Report(key, g.identity, std::move(g.data));
  return pairs.Finish([this](const PairKey&, const PairIdentity& id) {
    return sequenceIndex.count(id.sequenceA) && sequenceIndex.count(id.sequenceB);
  });
}

bool PhysicsWorld::Impl::IsLive(Collider* c, long sequence) const {
  if (!c || !c->isActiveAndEnabled()) return false;
  auto it = sequenceIndex.find(sequence);
  return it != sequenceIndex.end() && it->second->collider == c;
}

Vector3 PhysicsWorld::Impl::StepVelocity(const Collider* c) const {
  const ColliderEntry* e = Find(c);
  return e && e->body ? e->body->stepVelocity : Vector3(0);
}

void PhysicsWorld::Impl::Dispatch(const std::vector<ContactPairs<PairContacts>::Event>& events) {
  auto resolve = [this](long sequence) -> Collider* {
    auto it = sequenceIndex.find(sequence);
    return it == sequenceIndex.end() ? nullptr : it->second->collider;
  };
  auto live = [this](Collider* c, long sequence) { return IsLive(c, sequence); };
  auto deliver = [this](const ContactPairs<PairContacts>::Event& e, Collider& self, Collider& other, bool selfIsA,
                        const auto& forEachReceiver) {
    if (e.identity.trigger) {
      forEachReceiver([&](Behaviour& b) {
        if (e.phase == ContactPhase::Enter) b.OnTriggerEnter(other);
        if (e.phase == ContactPhase::Stay) b.OnTriggerStay(other);
        if (e.phase == ContactPhase::Exit) b.OnTriggerExit(other);
      });
      return;
    }
    Collision collision;
    collision.collider = &other;
    collision.gameObject = other.gameObject();
    collision.rigidbody = other.attachedRigidbody();
    collision.transform = collision.rigidbody ? collision.rigidbody->transform() : other.transform();
    collision.relativeVelocity = StepVelocity(&other) - StepVelocity(&self);
    collision.contacts = e.data.contacts;
    collision.impulse = selfIsA ? e.data.impulseOnA : -e.data.impulseOnA;
    if (!selfIsA)
      for (ContactPoint& c : collision.contacts) {
        c.normal = -c.normal;
        std::swap(c.thisCollider, c.otherCollider);
      }
    forEachReceiver([&](Behaviour& b) {
      if (e.phase == ContactPhase::Enter) b.OnCollisionEnter(collision);
      if (e.phase == ContactPhase::Stay) b.OnCollisionStay(collision);
      if (e.phase == ContactPhase::Exit) b.OnCollisionExit(collision);
    });
  };
  DeliverContacts<Collider, PairContacts>(events, resolve, live, deliver);
}

}  // namespace engine
