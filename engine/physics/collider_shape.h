#pragma once
// The geometry of a 3D collider as plain data: what the physics world builds its shapes
// from, compares to see a change, and measures bounds with.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/bounds.h"

namespace engine {

struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, ConvexMesh };
  Kind kind = Kind::Box;
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};  // box, full size
  float radius = 0.5f;    // sphere, capsule
  float height = 2;       // capsule, end to end
  int direction = 1;      // capsule axis: 0 X, 1 Y, 2 Z
  const std::vector<Vector3>* vertices = nullptr;  // convex mesh
  unsigned verticesVersion = 0;
  Vector3 meshScale{1, 1, 1};  // convex mesh: the scale its vertices take

  // The same shape in world units under an object's lossy scale (negative scale flips
  // nothing: sizes take its magnitude). A sphere takes the largest axis, a capsule's
  // radius the larger of its two cross axes.
  ColliderShape Scaled(const Vector3& scale) const;
  bool operator==(const ColliderShape& o) const;
};

// World-space bounds of a scaled shape placed at `position`/`rotation`.
Bounds ShapeBounds(const ColliderShape& scaled, const Vector3& position, const Quaternion& rotation);

}  // namespace engine
