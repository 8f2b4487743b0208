// Point, line and ray queries against the 2D world.
#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/physics_2d_world_impl.h"

namespace engine {
namespace {

// Half-width of the box AtPoint searches. The box only gathers candidates and TestPoint decides,
// so a collider merely near the point is not found.
constexpr float POINT_BOX = 0.001f;

// Returning true keeps the search going, so all fixtures holding the point are gathered. One
// collider can be listed twice, for instance when the point lies on the edge shared by two
// triangles of a polygon; callers have to cope with that.
struct PointQuery : b2QueryCallback {
  b2Vec2 point;
  std::vector<Collider2DEntry*> found;
  bool ReportFixture(b2Fixture* f) override {
    if (f->TestPoint(point)) found.push_back(reinterpret_cast<Collider2DEntry*>(f->GetUserData().pointer));
    return true;
  }
};

struct SegmentQuery : b2RayCastCallback {
  struct Hit {
    Collider2DEntry* entry;
    b2Vec2 point, normal;
    float fraction;
  };
  std::vector<Hit> hits;
  // Box2D reports fixtures in no useful order. Returning 1 leaves the ray at full length, so
  // farther fixtures are still reported and Cast does the ordering itself.
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    hits.push_back({reinterpret_cast<Collider2DEntry*>(f->GetUserData().pointer), point, normal, fraction});
    return 1;  // the whole segment
  }
};

// The & 31 keeps the shift within the width of the mask, and the unsigned 1 lets layer 31 use the
// top bit. Layer 3 tests bit value 8.
bool InMask(const Collider2DEntry* e, int layerMask) {
  return e && ((1u << (e->layer & 31)) & static_cast<unsigned>(layerMask));
}

std::vector<Collider2DEntry*> AtPoint(b2World& world, const Vector2& p) {
  PointQuery q;
  q.point = b2Vec2(p.x, p.y);
  b2AABB box;
  box.lowerBound = b2Vec2(p.x - POINT_BOX, p.y - POINT_BOX);
  box.upperBound = b2Vec2(p.x + POINT_BOX, p.y + POINT_BOX);
  world.QueryAABB(&q, box);
  return q.found;
}

// `length` is that of the whole cast: fraction 0.25 of a cast 8 long gives distance 2. An entry
// without a body yields no rigidbody, and the transform is then the collider's own.
RaycastHit2D MakeHit(Collider2DEntry* e, const Vector2& point, const Vector2& normal, float fraction, float length) {
  RaycastHit2D hit;
  hit.point = point;
  hit.normal = normal;
  hit.fraction = fraction;
  hit.distance = fraction * length;
  hit.collider = e->collider;
  hit.rigidbody = e->body ? e->body->rigidbody : nullptr;
  hit.transform = hit.rigidbody ? hit.rigidbody->transform() : e->collider->transform();
  return hit;
}

}  // namespace

Collider2D* Physics2DWorld::OverlapPoint(const Vector2& point, int layerMask) {
  impl_->SyncForQuery();
  Collider2D* best = nullptr;
  float bestZ = 0;
  for (Collider2DEntry* e : AtPoint(impl_->world, point)) {
    if (!InMask(e, layerMask)) continue;
    float z = e->collider->transform()->position().z;
    // Box2D knows no z, so it is read from the transform. Equal z falls back to the lower instance
    // id, which makes the answer independent of the order Box2D found the fixtures in.
    if (!best || z < bestZ || (z == bestZ && e->collider->GetInstanceID() < best->GetInstanceID())) {
      best = e->collider;
      bestZ = z;
    }
  }
  return best;
}

std::vector<RaycastHit2D> Physics2DWorld::Impl::Cast(const Vector2& start, const Vector2& end, int layerMask) {
  SyncForQuery();
  std::vector<RaycastHit2D> hits;
  // A collider built from several fixtures arrives once per fixture, and only the nearest hit
  // stays: 0.6 followed by 0.4 leaves 0.4. A start overlap has fraction 0, so no later ray hit can
  // replace it.
  auto keep = [&](Collider2DEntry* e, RaycastHit2D hit) {
    if (!InMask(e, layerMask)) return;
    auto same = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit2D& h) { return h.collider == e->collider; });
    if (same == hits.end())
      hits.push_back(hit);
    else if (hit.fraction < same->fraction)
      *same = hit;
  };
  float length = glm::distance(start, end);
  // Box2D casts pass over a shape that holds the start: those are hits at 0.
  for (Collider2DEntry* e : AtPoint(world, start)) keep(e, MakeHit(e, start, Vector2(0), 0, length));
  // Box2D asserts on a ray without length, so a segment this short reports only what holds its
  // start.
  if (length > b2_epsilon) {
    SegmentQuery q;
    world.RayCast(&q, b2Vec2(start.x, start.y), b2Vec2(end.x, end.y));
    for (const auto& h : q.hits)
      keep(h.entry, MakeHit(h.entry, {h.point.x, h.point.y}, {h.normal.x, h.normal.y}, h.fraction, length));
  }
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
  });
  return hits;
}

std::vector<RaycastHit2D> Physics2DWorld::Linecast(const Vector2& start, const Vector2& end, int layerMask,
                                                   int maxHits) {
  // One sum tests all four coordinates, as a NaN or an infinity in one of them makes the total
  // non-finite.
  if (maxHits <= 0 || !std::isfinite(start.x + start.y + end.x + end.y)) return {};
  auto hits = impl_->Cast(start, end, layerMask);
  if (static_cast<int>(hits.size()) > maxHits) hits.resize(maxHits);
  return hits;
}

std::optional<RaycastHit2D> Physics2DWorld::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                                    int layerMask) {
  float len = glm::length(direction);
  // The comparisons are negated so that NaN fails them too. An infinite distance passes and is
  // handled below.
  if (!(len > 1e-12f) || !std::isfinite(len) || !(distance >= 0) || !std::isfinite(origin.x + origin.y))
    return std::nullopt;
  // Fixture boxes are read below, before Cast does its own sync, so the world has to be current
  // here already.
  impl_->SyncForQuery();
  // Cast needs a finite end point; infinity times a zero direction component would be NaN. The
  // hit's fraction then refers to the length chosen here, while its distance stays in world units.
  if (!std::isfinite(distance)) {
    // Reach just past every fixture in the world.
    float reach = 0;
    for (auto& e : impl_->colliders)
      for (b2Fixture* f : e->fixtures) {
        const b2AABB& box = f->GetAABB(0);
        for (const b2Vec2& corner : {box.lowerBound, box.upperBound})
          reach = std::max(reach, glm::distance(origin, Vector2(corner.x, corner.y)));
      }
    distance = reach + 1;
  }
  // The direction need not be a unit vector: (3, 4) with distance 10 is divided by 5 and ends at
  // origin + (6, 8).
  auto hits = impl_->Cast(origin, origin + direction / len * distance, layerMask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
  return Runtime::Current()->GetService<Physics2DWorld>().OverlapPoint(point, layerMask);
}

std::vector<RaycastHit2D> Physics2D::Linecast(const Vector2& start, const Vector2& end, int layerMask, int maxHits) {
  return Runtime::Current()->GetService<Physics2DWorld>().Linecast(start, end, layerMask, maxHits);
}

std::optional<RaycastHit2D> Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                               int layerMask) {
  return Runtime::Current()->GetService<Physics2DWorld>().Raycast(origin, direction, distance, layerMask);
}

void Physics2D::SyncTransforms() { Runtime::Current()->GetService<Physics2DWorld>().SyncTransforms(); }

}  // namespace engine
