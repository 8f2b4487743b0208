#pragma once
// An axis-aligned box in world space (renderer bounds).
#include "engine/core/math.h"

namespace engine {

struct Bounds {
  Vector3 center{0, 0, 0};
  // Half the size on each axis.
  Vector3 extents{0, 0, 0};

  static Bounds FromMinMax(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void Encapsulate(const Vector3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
  // The box that holds this one after `m` moves, turns and scales it.
  Bounds Transformed(const Matrix4x4& m) const;
};

}  // namespace engine
