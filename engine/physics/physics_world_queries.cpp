// Ray and sphere casts against the 3D world.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

using bullet::ToBt;
using bullet::ToGlm;

// One hit, copied out of Bullet's callback so the hits can be sorted and filtered after the test.
// fraction runs from 0 at the start of the cast to 1 at its end, the normal is in world space, and
// child is -1 when Bullet names no part of the object.
struct Candidate {
  const btCollisionObject* object;
  int child;
  float fraction;
  btVector3 normal;
  btVector3 point;
};

// Accepts every object, because layers and triggers are checked in RaycastAll after ResolveEntry
// has found the collider. Those checks need the child index, which the broadphase does not have.
struct RayCollector : btCollisionWorld::RayResultCallback {
  btVector3 from, to;
  std::vector<Candidate> hits;
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound, Bullet passes the index of the child that was hit in m_triangleIndex; a
    // plain convex shape comes without shape info.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Bullet gives a ray hit no point, so it is worked out from the fraction: from x = 0 to x =
    // 10, a fraction of 0.25 gives x = 2.5.
    hits.push_back({r.m_collisionObject, child, static_cast<float>(r.m_hitFraction), n, from.lerp(to, r.m_hitFraction)});
    return m_closestHitFraction;  // keep every hit
  }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  std::vector<Candidate> hits;
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Despite its name, m_hitPointLocal is in world space for a convex sweep, so it needs no
    // transform.
    hits.push_back({r.m_hitCollisionObject, child, static_cast<float>(r.m_hitFraction), n, r.m_hitPointLocal});
    return m_closestHitFraction;
  }
};

// A ray without an end stops a little past everything in the world, which keeps hit
// points precise.
float ReachableLength(const btBroadphaseInterface& broadphase, const Vector3& origin, float maxDistance) {
  btVector3 lo, hi;
  broadphase.getBroadphaseAabb(lo, hi);
  Vector3 l = ToGlm(lo), h = ToGlm(hi);
  // Takes the farther side of the world box on each axis. With the origin at zero and a box from
  // (-3, -4, 0) to (1, 1, 0), far is (3, 4, 0), its length 5 and the reach 6, unless maxDistance
  // is smaller.
  Vector3 far = glm::max(glm::abs(l - origin), glm::abs(h - origin));
  return std::min(maxDistance, glm::length(far) + 1.0f);
}

}  // namespace

bool PhysicsWorld::Impl::Overlaps(const ColliderEntry& e, const Vector3& point, float margin) const {
  if (!e.btShape) return false;
  btGjkEpaSolver2::sResults result;
  btScalar d = btGjkEpaSolver2::SignedDistance(ToBt(point), 0, e.btShape.get(), e.ShapeWorldTransform(), result);
  return d < margin;
}

RaycastHit PhysicsWorld::Impl::MakeHit(const ColliderEntry& e, const btVector3& point, const btVector3& normal,
                                       float distance) const {
  RaycastHit hit;
  hit.point = ToGlm(point);
  // Normalizing a zero vector would divide by zero, so such a normal stays zero.
  hit.normal = normal.length2() > 0 ? ToGlm(normal.normalized()) : Vector3(0);
  hit.distance = distance;
  hit.collider = e.collider;
  hit.rigidbody = e.body ? e.body->rigidbody : nullptr;
  hit.transform = hit.rigidbody ? hit.rigidbody->transform() : e.collider->transform();
  return hit;
}

// Returns at most one hit per collider, nearest first. The direction need not have unit length;
// unusable input gives an empty list.
std::vector<RaycastHit> PhysicsWorld::Impl::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                       float maxDistance, int layerMask,
                                                       QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> out;
  float len = glm::length(direction);
  // The comparisons are negated so that NaN fails them too.
  if (!(len > 1e-12f) || !std::isfinite(len) || !(maxDistance > 0)) return out;
  // Must come before ReachableLength, which reads the broadphase bounds that the sync may change.
  SyncForQuery();
  Vector3 dir = direction / len;
  float reach = ReachableLength(broadphase, origin, maxDistance);
  if (!(reach > 0)) return out;
  RayCollector collector;
  collector.from = ToBt(origin);
  collector.to = ToBt(origin + dir * reach);
  world.rayTest(collector.from, collector.to, collector);
  std::sort(collector.hits.begin(), collector.hits.end(),
            [](const Candidate& a, const Candidate& b) { return a.fraction < b.fraction; });
  // Bullet's convex ray test already passes over a shape that contains the origin.
  std::vector<const Collider*> seen;
  for (const Candidate& h : collector.hits) {
    const ColliderEntry* e = ResolveEntry(h.object, h.child);
    // Masking with 31 keeps the shift in range. Layer 3 gives bit 8, so it passes a mask of 12 but
    // not one of 4.
    if (!e || !((1u << (e->layer & 31)) & static_cast<unsigned>(layerMask))) continue;
    if (e->trigger && triggers == QueryTriggerInteraction::Ignore) continue;
    // The hits are sorted, so the one kept for a collider is its nearest.
    if (std::find(seen.begin(), seen.end(), e->collider) != seen.end()) continue;
    seen.push_back(e->collider);
    out.push_back(MakeHit(*e, h.point, h.normal, h.fraction * reach));
  }
  return out;
}

std::optional<RaycastHit> PhysicsWorld::Impl::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                         float maxDistance, int layerMask,
                                                         QueryTriggerInteraction triggers) {
  float len = glm::length(direction);
  if (!(len > 1e-12f) || !std::isfinite(len) || !(maxDistance > 0) || !(radius > 0)) return std::nullopt;
  SyncForQuery();
  Vector3 dir = direction / len;
  // The added radius lets the sphere travel clear of everything, and the next line restores the
  // caller's limit: a reach of 5 with radius 2 becomes 7, then 5 again when maxDistance is 5.
  float reach = ReachableLength(broadphase, origin, maxDistance) + radius;
  reach = std::min(reach, maxDistance);
  btSphereShape sphere(radius);
  SweepCollector collector;
  btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * reach));
  world.convexSweepTest(&sphere, from, to, collector, 0);
  std::sort(collector.hits.begin(), collector.hits.end(),
            [](const Candidate& a, const Candidate& b) { return a.fraction < b.fraction; });
  for (const Candidate& h : collector.hits) {
    const ColliderEntry* e = ResolveEntry(h.object, h.child);
    if (!e || !((1u << (e->layer & 31)) & static_cast<unsigned>(layerMask))) continue;
    if (e->trigger && triggers == QueryTriggerInteraction::Ignore) continue;
    // A collider the sphere already touches at the start is passed over, and the search goes on to
    // the next one along the path.
    if (Overlaps(*e, origin, radius)) continue;
    return MakeHit(*e, h.point, h.normal, h.fraction * reach);
  }
  return std::nullopt;
}

}  // namespace engine
