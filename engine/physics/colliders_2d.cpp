/*
 * Describes 2D colliders as plain shape data and keeps them registered with the 2D physics world
 * while enabled. Each shape() builds a fresh unscaled description, which Scaled converts to world
 * units and operator== compares by the fields its kind uses.
 */
#include "engine/physics/colliders_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/physics/physics_2d_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

Collider2DShape Collider2DShape::Scaled(const Vector2& s) const {
  Collider2DShape out = *this;
  Vector2 a = glm::abs(s);
  // The signed scale mirrors the offset, while sizes below use its magnitude.
  out.offset = offset * s;
  out.size = glm::abs(size) * a;
  out.radius = std::abs(radius) * std::max(a.x, a.y);
  // Polygon points are not multiplied here; the signed scale travels with the shape for whoever
  // reads them.
  out.scale = s;
  return out;
}

bool Collider2DShape::operator==(const Collider2DShape& o) const {
  if (kind != o.kind || offset != o.offset) return false;
  switch (kind) {
    case Kind::Box:
      return size == o.size;
    case Kind::Circle:
      return radius == o.radius;
    case Kind::Polygon:
      return points == o.points && pointsVersion == o.pointsVersion && scale == o.scale;
  }
  return false;
}

Collider2D::~Collider2D() {
  if (world_) world_->Unregister(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

void Collider2D::ShapeChanged() {
  if (world_) world_->MarkDirty(this);
}

void Collider2D::OnEnable() { Runtime::Current()->GetService<Physics2DWorld>().Register(this); }

void Collider2D::OnDisable() {
  if (world_) world_->Unregister(this);
}

Collider2DShape BoxCollider2D::shape() const {
  Collider2DShape s;
  s.kind = Collider2DShape::Kind::Box;
  s.offset = offset;
  s.size = size;
  return s;
}

Collider2DShape CircleCollider2D::shape() const {
  Collider2DShape s;
  s.kind = Collider2DShape::Kind::Circle;
  s.offset = offset;
  s.radius = radius;
  return s;
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  // The points vector keeps its address when its contents are replaced, so only the version makes
  // the new shape compare unequal.
  ++version_;
  ShapeChanged();
}

Collider2DShape PolygonCollider2D::shape() const {
  Collider2DShape s;
  s.kind = Collider2DShape::Kind::Polygon;
  s.offset = offset;
  // Borrowed, not copied: the shape must not outlive this collider.
  s.points = &points_;
  s.pointsVersion = version_;
  return s;
}

}  // namespace engine
