#include "engine/core/bounds.h"

#include <cmath>

namespace engine {

Bounds Bounds::Of(const std::vector<Vector3>& points) {
  if (points.empty()) return {};
  Vector3 lo = points[0], hi = points[0];
  for (const Vector3& p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return FromMinMax(lo, hi);
}

Bounds Bounds::Transformed(const Matrix4x4& m) const {
  // The extents of a turned box are the absolute values of the turned axes, summed.
  Vector3 c = Vector3(m * Vector4(center, 1));
  Vector3 e{0, 0, 0};
  for (int axis = 0; axis < 3; ++axis) {
    Vector3 column = Vector3(m[axis]) * extents[axis];
    e += Vector3(std::fabs(column.x), std::fabs(column.y), std::fabs(column.z));
  }
  return {c, e};
}

}  // namespace engine
