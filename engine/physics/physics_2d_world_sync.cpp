// Bringing Box2D in line with the 2D components, and the body state going into and
// coming out of a step.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics/physics_2d_world_impl.h"
#include "engine/physics/polygon_2d.h"

namespace engine {
namespace {

constexpr float RAD_TO_DEG = 180.0f / std::numbers::pi_v<float>;
// Smallest half-size given to Box2D, so a box scaled flat on one axis does not become a degenerate
// polygon.
constexpr float MIN_HALF_EXTENT_2D = b2_linearSlop;
constexpr float MIN_RADIUS_2D = b2_linearSlop;
// Used for distances and for radians. A collider's pose on its body is recomputed from world poses
// at each sync, and rounding noise alone must not rebuild its fixtures.
constexpr float POSE_TOLERANCE_2D = 1e-4f;
constexpr float DEFAULT_FRICTION = 0.4f;

b2Vec2 ToB2(const Vector2& v) { return {v.x, v.y}; }
Vector2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

// Counterclockwise for positive angles: (1, 0) turned by pi/2 becomes (0, 1).
Vector2 Rotate(const Vector2& v, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}

// Box2D merges points closer than its slop and fails on slivers: keep clear of both.
bool UsableChunk(const std::vector<Vector2>& points) {
  if (points.size() < 3 || points.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
  // The modulo pairs the last point with the first, so the closing edge is checked too.
  for (size_t i = 0; i < points.size(); ++i)
    if (glm::distance(points[i], points[(i + 1) % points.size()]) < b2_linearSlop) return false;
  return std::abs(polygon_2d::SignedArea2(points)) > 2 * b2_linearSlop * b2_linearSlop;
}

}  // namespace

// Takes the direction of the rotated x axis as seen in the plane, between -pi and pi; any tilt out
// of the plane is lost. A quarter turn about z gives pi/2.
float PlaneAngle(const Quaternion& q) {
  Vector3 x = q * Vector3(1, 0, 0);
  return std::atan2(x.y, x.x);
}

void Physics2DWorld::Impl::SyncForQuery() {
  // The stamps start at -1, so the first query always syncs. A transform moved later in the same
  // frame changes none of these three values.
  if (structureDirty || runtime.clock().frameCount != syncedFrame || stepCount != syncedStep) Sync();
}

// The order matters: building or destroying fixtures in SyncCollider marks a body's mass as dirty,
// so masses are applied only after all colliders are done.
void Physics2DWorld::Impl::Sync() {
  for (auto& b : bodies) {
    const Rigidbody2D* r = b->rigidbody;
    if (r->bodyType != b->type) {
      b->type = r->bodyType;
      b->body->SetType(ToB2(b->type));
      b->massDirty = true;
    }
    if (r->mass != b->mass) {
      b->mass = r->mass;
      b->massDirty = true;
    }
    if (r->gravityScale != b->gravityScale) b->body->SetGravityScale(b->gravityScale = r->gravityScale);
    if (r->angularDrag != b->angularDrag) b->body->SetAngularDamping(b->angularDrag = r->angularDrag);
  }
  for (auto& e : colliders) SyncCollider(*e);
  for (auto& b : bodies) {
    if (b->massDirty) ApplyMass(*b);
    SyncBodyPose(*b);
  }
  structureDirty = false;
  syncedFrame = runtime.clock().frameCount;
  syncedStep = stepCount;
}

void Physics2DWorld::Impl::SyncCollider(Collider2DEntry& e) {
  Collider2D* c = e.collider;
  Transform* t = c->transform();
  Rigidbody2D* r = c->attachedRigidbody();
  Body2DEntry* body = r ? Find(r) : nullptr;
  // A collider whose Rigidbody2D is not registered gets no fixtures at all, rather than turning
  // into a static one.
  bool offline = r && !body;
  Vector3 scale = t->lossyScale();
  Collider2DShape shape = c->shape().Scaled({scale.x, scale.y});
  // Refreshed at each sync without a rebuild, since the layer is read from the entry and is not
  // stored in the fixtures.
  e.layer = c->gameObject()->layer;

  Vector2 localPosition{0};
  float localAngle = 0;
  if (body) {
    Transform* bt = r->transform();
    float bodyAngle = PlaneAngle(bt->rotation());
    // The world offset is turned back by the body's angle. With the body at (2, 0) turned by 90
    // degrees and the collider at (2, 1), the offset (0, 1) becomes (1, 0).
    localPosition = Rotate(PlanePosition(t->position() - bt->position()), -bodyAngle);
    localAngle = PlaneAngle(t->rotation()) - bodyAngle;
  }
  // A collider that merely travels with its body keeps its local pose and so its fixtures.
  // std::remainder makes angles a full turn apart count as equal.
  bool rebuild = !e.built || !(shape == e.shape) || body != e.body || offline != e.offline ||
                 c->isTrigger != e.trigger ||
                 (body && (glm::distance(localPosition, e.localPosition) > POSE_TOLERANCE_2D ||
                           std::abs(std::remainder(localAngle - e.localAngle, 2 * std::numbers::pi_v<float>)) >
                               POSE_TOLERANCE_2D));
  if (rebuild) {
    // Must run before e.body is replaced, because it marks the mass of the body the old fixtures
    // were on.
    DestroyFixtures(e);
    e.shape = shape;
    e.body = body;
    e.offline = offline;
    e.trigger = c->isTrigger;
    e.localPosition = localPosition;
    e.localAngle = localAngle;
    // Set for offline colliders too, so they are not rebuilt at each sync; a change of `offline`
    // triggers the rebuild when the body returns.
    e.built = true;
    if (!offline) BuildFixtures(e);
    return;
  }
  // Only a collider with its own static body is moved here; the others follow their Rigidbody2D's
  // body.
  if (e.ownBody) {
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    if (p != e.ownPosition || q != e.ownRotation) {
      e.ownPosition = p;
      e.ownRotation = q;
      e.ownBody->SetTransform(ToB2(PlanePosition(p)), PlaneAngle(q));
    }
  }
}

void Physics2DWorld::Impl::BuildFixtures(Collider2DEntry& e) {
  b2Body* target = nullptr;
  if (e.body) {
    target = e.body->body;
    // New fixtures change the body's mass data, so ApplyMass has to run again.
    e.body->massDirty = true;
  } else {
    Transform* t = e.collider->transform();
    e.ownPosition = t->position();
    e.ownRotation = t->rotation();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(PlanePosition(e.ownPosition));
    def.angle = PlaneAngle(e.ownRotation);
    target = e.ownBody = world.CreateBody(&def);
  }
  b2FixtureDef def;
  // An equal density gives each fixture a mass in proportion to its area, which ApplyMass then
  // scales to the wanted total.
  def.density = 1;
  def.friction = DEFAULT_FRICTION;
  def.isSensor = e.trigger;
  // Queries and contacts find the collider through this pointer, so the entry has to outlive its
  // fixtures and keep its address.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&e);
  // Shape space to body space. For a collider with its own static body the local pose is zero, and
  // this changes nothing.
  auto place = [&](const Vector2& local) { return e.localPosition + Rotate(local, e.localAngle); };
  // CreateFixture copies the shape, so the callers' local shape objects may go out of scope
  // afterwards.
  auto add = [&](const b2Shape& shape) {
    def.shape = &shape;
    e.fixtures.push_back(target->CreateFixture(&def));
  };

  const Collider2DShape& s = e.shape;
  switch (s.kind) {
    case Collider2DShape::Kind::Box: {
      b2PolygonShape box;
      // SetAsBox takes half extents: a size of 2 by 1 is passed as 1 and 0.5.
      box.SetAsBox(std::max(s.size.x * 0.5f, MIN_HALF_EXTENT_2D), std::max(s.size.y * 0.5f, MIN_HALF_EXTENT_2D),
                   ToB2(place(s.offset)), e.localAngle);
      add(box);
      break;
    }
    case Collider2DShape::Kind::Circle: {
      b2CircleShape circle;
      circle.m_radius = std::max(s.radius, MIN_RADIUS_2D);
      circle.m_p = ToB2(place(s.offset));
      add(circle);
      break;
    }
    case Collider2DShape::Kind::Polygon: {
      std::vector<Vector2> outline;
      // Scale first, then the offset, then the pose on the body.
      for (const Vector2& p : *s.points) outline.push_back(place(s.offset + p * s.scale));
      std::vector<std::vector<Vector2>> chunks;
      // A convex outline within Box2D's vertex limit becomes one fixture. One with more points
      // fails UsableChunk and is cut into triangles, like a concave one.
      if (UsableChunk(outline) && polygon_2d::IsConvex(outline)) {
        chunks.push_back(outline);
      } else {
        for (const auto& tri : polygon_2d::Triangulate(outline)) chunks.push_back({tri.begin(), tri.end()});
      }
      for (const auto& chunk : chunks) {
        // A triangle too small or thin for Box2D is left out, while the rest of the polygon still
        // collides.
        if (!UsableChunk(chunk)) continue;
        std::vector<b2Vec2> points;
        for (const Vector2& p : chunk) points.push_back(ToB2(p));
        b2PolygonShape polygon;
        polygon.Set(points.data(), static_cast<int32>(points.size()));
        add(polygon);
      }
      // Warned once per registration, not at each rebuild.
      if (e.fixtures.empty() && !e.warnedEmpty) {
        e.warnedEmpty = true;
        Log::Warning("PolygonCollider2D on '" + e.collider->name() + "' has no usable outline; it collides with nothing");
      }
      break;
    }
  }
}

// Does nothing on an entry that was never built, so SyncCollider can call it before the first
// build as well.
void Physics2DWorld::Impl::DestroyFixtures(Collider2DEntry& e) {
  if (e.ownBody) {
    world.DestroyBody(e.ownBody);  // takes its fixtures along
  } else {
    for (b2Fixture* f : e.fixtures) f->GetBody()->DestroyFixture(f);
    if (e.body) e.body->massDirty = true;
  }
  e.ownBody = nullptr;
  e.fixtures.clear();
}

void Physics2DWorld::Impl::ApplyMass(Body2DEntry& b) {
  b.massDirty = false;
  // Box2D gives mass only to dynamic bodies. A later change back to Dynamic marks the mass dirty
  // again in Sync.
  if (b.type != RigidbodyType2D::Dynamic) return;
  // Fixtures have density 1: scale their mass data to the body's mass.
  b.body->ResetMassData();
  b2MassData data;
  b.body->GetMassData(&data);
  // Box2D would replace a mass of zero or less with 1, so a tiny positive value is used instead.
  float mass = std::max(b.mass, 1e-4f);
  if (data.mass > 0) {
    // Inertia grows in step with mass: fixtures of mass 4 and inertia 2 on a body of mass 2 end
    // with inertia 1.
    data.I *= mass / data.mass;
  } else {
    // No fixture mass to scale, as on a body without colliders; a small made-up inertia still lets
    // it turn.
    data.center.SetZero();
    data.I = mass * 0.1f;
  }
  data.mass = mass;
  b.body->SetMassData(&data);
}

void Physics2DWorld::Impl::SyncBodyPose(Body2DEntry& b) {
  Transform* t = b.rigidbody->transform();
  Vector3 p = t->position();
  Quaternion q = t->rotation();
  // ReadBack records the pose it writes, so a difference here means something else moved the
  // transform. Without this test each sync would reset the body and wake it.
  if (p == b.knownPosition && q == b.knownRotation) return;
  b.knownPosition = p;
  b.knownRotation = q;
  b.knownAngle = PlaneAngle(q);
  b.body->SetTransform(ToB2(PlanePosition(p)), b.knownAngle);
  // SetTransform does not wake a sleeping body, which would otherwise hang at its new place.
  b.body->SetAwake(true);
}

void Physics2DWorld::Impl::ApplyBodyState(float dt) {
  for (auto& entry : bodies) {
    Body2DEntry& b = *entry;
    Rigidbody2D* r = b.rigidbody;
    b2Body& body = *b.body;
    b.moving = false;
    b.stepVelocity = Vector2(0);
    const Rigidbody2D::Pending& pending = *r->pending_;
    if (b.type == RigidbodyType2D::Dynamic) {
      // True only if code changed a velocity since the last ReadBack; untouched resting bodies may
      // stay asleep.
      bool wake = r->velocity != b.knownVelocity || r->angularVelocity != b.knownAngularVelocity;
      if (pending.hasMove) {
        // A dynamic body jumps to the target at once and keeps its velocity; a kinematic one
        // travels there during the step.
        body.SetTransform(ToB2(pending.movePosition), body.GetAngle());
        wake = true;
      }
      body.SetLinearVelocity(ToB2(r->velocity));
      body.SetAngularVelocity(r->angularVelocity / RAD_TO_DEG);
      if (pending.force != Vector2(0)) body.ApplyForceToCenter(ToB2(pending.force), true);
      if (pending.impulse != Vector2(0)) body.ApplyLinearImpulseToCenter(ToB2(pending.impulse), true);
      if (wake || pending.force != Vector2(0) || pending.impulse != Vector2(0)) body.SetAwake(true);
      // Read after the impulse, which acts at once: mass 2 at (1, 0) with impulse (4, 0) gives (3,
      // 0). A force shows only once the step has run.
      b.stepVelocity = ToGlm(body.GetLinearVelocity());
    } else if (b.type == RigidbodyType2D::Kinematic) {
      Vector2 v = r->velocity;
      if (pending.hasMove) {
        b.moving = true;
        b.moveTarget = pending.movePosition;
        // The speed that covers the way in exactly one step: 1 unit in 0.02 s is 50 units per
        // second, so bodies in its path are pushed and not jumped over.
        v = (b.moveTarget - ToGlm(body.GetPosition())) / dt;
      }
      body.SetLinearVelocity(ToB2(v));
      body.SetAngularVelocity(r->angularVelocity / RAD_TO_DEG);
      b.stepVelocity = v;
    }
    *r->pending_ = {};
  }
}

void Physics2DWorld::Impl::ReadBack() {
  for (auto& entry : bodies) {
    Body2DEntry& b = *entry;
    if (b.type == RigidbodyType2D::Static) continue;
    Rigidbody2D* r = b.rigidbody;
    b2Body& body = *b.body;
    if (b.moving) {
      // Land exactly on the target and forget the travel speed.
      body.SetTransform(ToB2(b.moveTarget), body.GetAngle());
      body.SetLinearVelocity(ToB2(r->velocity));
    }
    Transform* t = r->transform();
    if (body.IsAwake() || b.moving) {
      Vector3 old = t->position();
      b2Vec2 p = body.GetPosition();
      // The plane has no depth, so the transform keeps its own z.
      t->SetPosition({p.x, p.y, old.z});
      float turned = body.GetAngle() - b.knownAngle;
      // Only the change of angle is applied, about world z, so a tilt about the other axes
      // survives. From 0.5 to 0.6 radians it turns by about 5.7 degrees.
      if (turned != 0) t->SetRotation(Quat::AngleAxis(turned * RAD_TO_DEG, Vec3::forward) * t->rotation());
      b.knownAngle = body.GetAngle();
      // Read back from the transform instead of reusing the values written, so rounding in the
      // transform is not taken for a move at the next sync.
      b.knownPosition = t->position();
      b.knownRotation = t->rotation();
    }
    // A body that was moved to a target keeps the velocity its component had, not the travel
    // speed.
    if (!b.moving) r->velocity = ToGlm(body.GetLinearVelocity());
    r->angularVelocity = body.GetAngularVelocity() * RAD_TO_DEG;
    // The baseline against which the next ApplyBodyState detects velocities changed by code.
    b.knownVelocity = r->velocity;
    b.knownAngularVelocity = r->angularVelocity;
  }
}

}  // namespace engine
