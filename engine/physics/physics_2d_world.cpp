/*
 * Keeps the register of 2D components beside their Box2D objects and runs the fixed step.
 * Registering a collider only creates an entry and raises structureDirty; its fixtures come with
 * the next Sync, whereas a rigidbody gets its Box2D body at once. A step brings component state
 * in, advances Box2D, writes poses and velocities back, and only then turns touching fixtures into
 * pair events and calls listeners. Each collider registration has its own sequence number, by
 * which events tell whether the collider they were recorded for is still the one registered.
 */
#include "engine/physics/physics_2d_world.h"

#include <algorithm>
#include <map>

#include "engine/core/transform.h"
#include "engine/physics/physics_2d_world_impl.h"
#include "engine/time/time.h"
#include "engine/physics/contact_listeners.h"

namespace engine {

// Components can outlive the world, so their back pointers are cleared rather than left pointing
// at a destroyed object.
Physics2DWorld::Impl::~Impl() {
  for (auto& e : colliders) e->collider->world_ = nullptr;
  for (auto& b : bodies) b->rigidbody->world_ = nullptr;
}

// Null means not registered, which Register and Unregister use to ignore repeated calls. The
// entries are held by unique_ptr, so the pointers in the index stay valid when the vector grows.
Collider2DEntry* Physics2DWorld::Impl::Find(const Collider2D* c) const {
  auto it = colliderIndex.find(c);
  return it == colliderIndex.end() ? nullptr : it->second;
}

Body2DEntry* Physics2DWorld::Impl::Find(const Rigidbody2D* r) const {
  auto it = bodyIndex.find(r);
  return it == bodyIndex.end() ? nullptr : it->second;
}

Physics2DWorld::Physics2DWorld(Runtime& runtime) : impl_(std::make_unique<Impl>(runtime)) {
  // The callback captures `this`, so its subscription is kept in Impl and does not outlast the
  // world.
  impl_->hook = runtime.AddHook(Phase::Physics, [this] { Step(Time::fixedDeltaTime()); });
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Physics2DWorld::~Physics2DWorld() = default;

std::vector<Collider2D*> Physics2DWorld::colliders() const {
  std::vector<Collider2D*> out;
  for (auto& e : impl_->colliders) out.push_back(e->collider);
  return out;
}

std::vector<Rigidbody2D*> Physics2DWorld::rigidbodies() const {
  std::vector<Rigidbody2D*> out;
  for (auto& b : impl_->bodies) out.push_back(b->rigidbody);
  return out;
}

void Physics2DWorld::Step(float seconds) {
  // ApplyBodyState divides by the step length, so zero must not get past this point.
  if (seconds <= 0) return;
  Impl& w = *impl_;
  w.Sync();
  w.ApplyBodyState(seconds);
  // 8 velocity and 3 position iterations of Box2D's solver.
  w.world.Step(seconds, 8, 3);
  // Makes syncedStep out of date, so the first query after the step, even one inside a callback,
  // syncs again.
  ++w.stepCount;
  w.ReadBack();
  // Contacts are gathered into plain values before any callback runs, because a callback may
  // remove colliders and with them the Box2D contacts. ReadBack comes earlier so that callbacks
  // see the new poses.
  w.Dispatch(w.CollectContacts());
}

void Physics2DWorld::SyncTransforms() { impl_->Sync(); }

void Physics2DWorld::Register(Collider2D* c) {
  Impl& w = *impl_;
  if (w.Find(c)) return;
  auto e = std::make_unique<Collider2DEntry>();
  e->collider = c;
  // A fresh number for each registration: a collider switched off and on again is not mistaken for
  // its earlier self.
  e->sequence = w.nextSequence++;
  w.colliderIndex[c] = e.get();
  w.sequenceIndex[e->sequence] = e.get();
  w.colliders.push_back(std::move(e));
  c->world_ = this;
  w.structureDirty = true;
}

void Physics2DWorld::Unregister(Collider2D* c) {
  Impl& w = *impl_;
  Collider2DEntry* e = w.Find(c);
  if (!e) return;
  // Fixtures go first, while the entry they point to still exists. The sequence is also read from
  // the entry before erase_if frees it.
  w.DestroyFixtures(*e);
  w.colliderIndex.erase(c);
  w.sequenceIndex.erase(e->sequence);
  std::erase_if(w.colliders, [&](auto& p) { return p.get() == e; });
  c->world_ = nullptr;
  w.structureDirty = true;
}

void Physics2DWorld::Register(Rigidbody2D* r) {
  Impl& w = *impl_;
  if (w.Find(r)) return;
  auto b = std::make_unique<Body2DEntry>();
  b->rigidbody = r;
  // The new body matches the entry's defaults (dynamic, gravity scale 1, no damping), so Sync has
  // to send only what differs from them.
  b2BodyDef def;
  def.type = b2_dynamicBody;
  b->body = w.world.CreateBody(&def);
  b->type = RigidbodyType2D::Dynamic;
  Transform* t = r->transform();
  // Recording the pose given to the body keeps the next SyncBodyPose from taking it for a move
  // made by code.
  b->knownPosition = t->position();
  b->knownRotation = t->rotation();
  b->knownAngle = PlaneAngle(b->knownRotation);
  b->body->SetTransform(b2Vec2(b->knownPosition.x, b->knownPosition.y), b->knownAngle);
  w.bodyIndex[r] = b.get();
  w.bodies.push_back(std::move(b));
  r->world_ = this;
  w.structureDirty = true;
}

void Physics2DWorld::Unregister(Rigidbody2D* r) {
  Impl& w = *impl_;
  Body2DEntry* b = w.Find(r);
  if (!b) return;
  // Its colliders lose their fixtures with the body; they are rebuilt where they belong.
  for (auto& e : w.colliders) {
    if (e->body != b) continue;
    e->fixtures.clear();
    e->body = nullptr;
    e->built = false;
  }
  // DestroyBody frees the body's fixtures. The entries' lists had to be emptied above, or
  // DestroyFixtures would later use dead pointers.
  w.world.DestroyBody(b->body);
  w.bodyIndex.erase(r);
  std::erase_if(w.bodies, [&](auto& p) { return p.get() == b; });
  // Forces and moves still queued are dropped as well, so they cannot act if the component is
  // registered again.
  r->world_ = nullptr;
  *r->pending_ = {};
  w.structureDirty = true;
}

// The argument is not needed: the flag makes the next query run a full Sync, which compares each
// collider with its last built state and rebuilds those that differ.
void Physics2DWorld::MarkDirty(Collider2D*) { impl_->structureDirty = true; }

std::vector<ContactPairs<PairContacts2D>::Event> Physics2DWorld::Impl::CollectContacts() {
  struct Gathered {
    PairIdentity identity;
    PairContacts2D data;
  };
  // One collider pair may have several Box2D contacts, one per pair of touching fixtures. The map
  // merges them under one key and reports pairs in key order.
  std::map<PairKey, Gathered> gathered;
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    auto* e0 = reinterpret_cast<Collider2DEntry*>(c->GetFixtureA()->GetUserData().pointer);
    auto* e1 = reinterpret_cast<Collider2DEntry*>(c->GetFixtureB()->GetUserData().pointer);
    if (!e0 || !e1 || e0 == e1) continue;
    bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
    bool firstIsA = e0->collider->GetInstanceID() < e1->collider->GetInstanceID();
    Collider2DEntry* a = firstIsA ? e0 : e1;
    Collider2DEntry* b = firstIsA ? e1 : e0;
    Gathered& g = gathered[{a->collider->GetInstanceID(), b->collider->GetInstanceID()}];
    g.identity = {a->sequence, b->sequence, trigger};
    // Trigger pairs carry no contact points, as Box2D computes none for sensors.
    if (trigger) continue;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    // Box2D's normal points from fixture A toward fixture B.
    Vector2 normal = Vector2(wm.normal.x, wm.normal.y) * (firstIsA ? -1.0f : 1.0f);
    for (int i = 0; i < c->GetManifold()->pointCount; ++i)
      g.data.contacts.push_back({{wm.points[i].x, wm.points[i].y}, normal, wm.separations[i], a->collider, b->collider});
  }
  for (auto& [key, g] : gathered) pairs.Report(key, g.identity, std::move(g.data));
  // Tells Finish whether both registrations still exist; a collider that was switched off and on
  // fails under its old number.
  return pairs.Finish([this](const PairKey&, const PairIdentity& id) {
    return sequenceIndex.count(id.sequenceA) && sequenceIndex.count(id.sequenceB);
  });
}

// The number must still lead to this very collider, so being enabled is not enough after a
// re-registration.
bool Physics2DWorld::Impl::IsLive(Collider2D* c, long sequence) const {
  if (!c || !c->isActiveAndEnabled()) return false;
  auto it = sequenceIndex.find(sequence);
  return it != sequenceIndex.end() && it->second->collider == c;
}

void Physics2DWorld::Impl::Dispatch(const std::vector<ContactPairs<PairContacts2D>::Event>& events) {
  std::vector<ContactPairs<PairContacts2D>::Event> kept;
  for (const auto& e : events)
    if (e.phase != ContactPhase::Stay) kept.push_back(e);  // 2D has no Stay callbacks
  auto resolve = [this](long sequence) -> Collider2D* {
    auto it = sequenceIndex.find(sequence);
    return it == sequenceIndex.end() ? nullptr : it->second->collider;
  };
  auto live = [this](Collider2D* c, long sequence) { return IsLive(c, sequence); };
  // Uses the velocity the body entered the step with. By now ReadBack has stored the velocity
  // after the impact, which no longer shows how fast the two met. A collider without a registered
  // body counts as still.
  auto velocityOf = [this](Collider2D* c) {
    Collider2DEntry* e = Find(c);
    return e && e->body ? e->body->stepVelocity : Vector2(0);
  };
  auto bodyOf = [this](Collider2D* c) -> Rigidbody2D* {
    Collider2DEntry* e = Find(c);
    return e && e->body ? e->body->rigidbody : nullptr;
  };
  auto deliver = [&](const ContactPairs<PairContacts2D>::Event& e, Collider2D& self, Collider2D& other, bool selfIsA,
                     const auto& forEachReceiver) {
    bool enter = e.phase == ContactPhase::Enter;
    if (e.identity.trigger) {
      forEachReceiver([&](Behaviour& b) {
        auto* l = dynamic_cast<ITriggerListener2D*>(&b);
        if (!l) return;
        if (enter)
          l->OnTriggerEnter2D(other);
        else
          l->OnTriggerExit2D(other);
      });
      return;
    }
    Collision2D collision;
    collision.collider = &other;
    collision.gameObject = other.gameObject();
    collision.rigidbody = bodyOf(&other);
    collision.transform = collision.rigidbody ? collision.rigidbody->transform() : other.transform();
    // Self moving at (2, 0) and other at (-1, 0) give (-3, 0).
    collision.relativeVelocity = velocityOf(&other) - velocityOf(&self);
    // The stored contacts are as side A sees them. For side B this copy is turned round: a normal
    // of (0, 1) becomes (0, -1) and the two colliders swap places.
    collision.contacts = e.data.contacts;
    if (!selfIsA)
      for (ContactPoint2D& c : collision.contacts) {
        c.normal = -c.normal;
        std::swap(c.thisCollider, c.otherCollider);
      }
    forEachReceiver([&](Behaviour& b) {
      auto* l = dynamic_cast<ICollisionListener2D*>(&b);
      if (!l) return;
      if (enter)
        l->OnCollisionEnter2D(collision);
      else
        l->OnCollisionExit2D(collision);
    });
  };
  DeliverContacts<Collider2D, PairContacts2D>(kept, resolve, live, bodyOf, deliver);
}

}  // namespace engine
