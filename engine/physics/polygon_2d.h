#pragma once
// Plane polygon helpers for 2D colliders: Box2D takes only small convex chunks.
#include <array>
#include <vector>

#include "engine/core/math.h"

namespace engine::polygon_2d {

using Triangle = std::array<Vector2, 3>;

// Twice the enclosed area; positive when the points run counter-clockwise.
float SignedArea2(const std::vector<Vector2>& points);
bool IsConvex(const std::vector<Vector2>& points);
// Splits a simple polygon (either winding) into counter-clockwise triangles by ear
// clipping. Collinear and repeated points are dropped; a polygon that crosses itself
// yields the triangles found before the crossing stopped the clipping.
std::vector<Triangle> Triangulate(const std::vector<Vector2>& points);

}  // namespace engine::polygon_2d
