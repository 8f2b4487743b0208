/*
 * Turns a collider's local geometry into world units, compares two geometries and measures their
 * world boxes. Scaled must run before ShapeBounds, which takes no scale of its own and indexes by
 * a capsule direction that Scaled has clamped. Mesh vertices stay shared and unscaled until they
 * are measured.
 */
#include "engine/physics/collider_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape ColliderShape::Scaled(const Vector3& scale) const {
  Vector3 s = glm::abs(scale);
  ColliderShape out = *this;
  // The centre keeps the sign of the scale, so a negative scale mirrors the offset.
  out.center = center * scale;
  switch (kind) {
    case Kind::Box:
      out.size = glm::abs(size) * s;
      break;
    case Kind::Sphere:
      out.radius = std::abs(radius) * std::max({s.x, s.y, s.z});
      break;
    case Kind::Capsule: {
      int axis = std::clamp(direction, 0, 2);
      out.direction = axis;
      // With direction 1, radius 0.5, height 2 and scale (1, 3, 2), the cross axes give 2, so the
      // radius becomes 1 and the height 6.
      float cross = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
      out.radius = std::abs(radius) * cross;
      out.height = std::abs(height) * s[axis];
      break;
    }
    case Kind::ConvexMesh:
      out.meshScale = scale;
      break;
  }
  return out;
}

bool ColliderShape::operator==(const ColliderShape& o) const {
  if (kind != o.kind || center != o.center) return false;
  switch (kind) {
    case Kind::Box:
      return size == o.size;
    case Kind::Sphere:
      return radius == o.radius;
    case Kind::Capsule:
      return radius == o.radius && height == o.height && direction == o.direction;
    case Kind::ConvexMesh:
      // Vertices compare by address, so the version is what reveals new contents in the same
      // vector.
      return vertices == o.vertices && verticesVersion == o.verticesVersion && meshScale == o.meshScale;
  }
  return false;
}

Bounds ShapeBounds(const ColliderShape& shape, const Vector3& position, const Quaternion& rotation) {
  Vector3 c = position + rotation * shape.center;
  switch (shape.kind) {
    case ColliderShape::Kind::Box: {
      // Extents of a rotated box: |R| times the half size.
      glm::mat3 r = glm::mat3_cast(rotation);
      Vector3 h = shape.size * 0.5f;
      Vector3 e{0};
      for (int col = 0; col < 3; ++col) e += glm::abs(r[col]) * h[col];
      return {c, e};
    }
    case ColliderShape::Kind::Sphere:
      return {c, Vector3(shape.radius)};
    case ColliderShape::Kind::Capsule: {
      Vector3 axis{0};
      // Half the length between the cap centres: height 6 and radius 1 give 2. The floor at 0
      // turns a capsule shorter than its diameter into a sphere.
      axis[shape.direction] = std::max(0.0f, shape.height * 0.5f - shape.radius);
      Vector3 a = c + rotation * axis, b = c - rotation * axis;
      Vector3 r(shape.radius);
      return Bounds::FromMinMax(glm::min(a, b) - r, glm::max(a, b) + r);
    }
    case ColliderShape::Kind::ConvexMesh: {
      // Without vertices the loop would leave the infinite starting limits in place, so the box
      // shrinks to the centre point.
      if (!shape.vertices || shape.vertices->empty()) return {c, Vector3(0)};
      Vector3 lo(INFINITY), hi(-INFINITY);
      for (const Vector3& v : *shape.vertices) {
        Vector3 w = position + rotation * (shape.center + v * shape.meshScale);
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
      }
      return Bounds::FromMinMax(lo, hi);
    }
  }
  return {c, Vector3(0)};
}

}  // namespace engine
