#pragma once
// An axis-aligned box in world space: a renderer's or a collider's bounds.
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Bounds {
  Vector3 center{0, 0, 0};
  // Half the size on each axis.
  Vector3 extents{0, 0, 0};

  static Bounds FromMinMax(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  // The box around the points; an empty box at the origin for none.
  static Bounds Of(const std::vector<Vector3>& points);
  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  bool Contains(const Vector3& p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  bool Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
  }
  // Grows the box to take in `p`.
  void Encapsulate(const Vector3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
  // The box that holds this one after `m` moves, turns and scales it.
  Bounds Transformed(const Matrix4x4& m) const;
  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
