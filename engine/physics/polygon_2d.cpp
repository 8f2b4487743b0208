/*
 * Splits a polygon outline into triangles by ear clipping, and offers area and convexity tests.
 * Triangulate cleans a copy of the outline, turns it counter-clockwise by the sign of SignedArea2,
 * then cuts off one corner at a time. An outline that crosses itself may give only some of its
 * triangles.
 */
#include "engine/physics/polygon_2d.h"

#include <algorithm>
#include <cmath>

namespace engine::polygon_2d {
namespace {

constexpr float EPSILON = 1e-7f;

float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects a, b, c counter-clockwise; points on an edge count as inside.
bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
  return Cross(a, b, p) >= -EPSILON && Cross(b, c, p) >= -EPSILON && Cross(c, a, p) >= -EPSILON;
}

}  // namespace

// Twice the area, positive when counter-clockwise: a unit square gives 2 or -2.
float SignedArea2(const std::vector<Vector2>& points) {
  float sum = 0;
  for (size_t i = 0, n = points.size(); i < n; ++i) {
    const Vector2& a = points[i];
    const Vector2& b = points[(i + 1) % n];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

// Every corner must turn the same way. Straight corners are ignored, but an outline with no real
// turn is not convex.
bool IsConvex(const std::vector<Vector2>& points) {
  size_t n = points.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    float c = Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
    if (std::abs(c) <= EPSILON) continue;
    int s = c > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return sign != 0;
}

std::vector<Triangle> Triangulate(const std::vector<Vector2>& input) {
  std::vector<Vector2> ring;
  for (const Vector2& p : input)
    if (ring.empty() || glm::distance(ring.back(), p) > EPSILON) ring.push_back(p);
  while (ring.size() > 1 && glm::distance(ring.front(), ring.back()) <= EPSILON) ring.pop_back();
  // Points on a straight edge would only give slivers.
  for (size_t i = 0; ring.size() >= 3 && i < ring.size();) {
    size_t n = ring.size();
    // After an erase, i stays put, because the next point has moved into its place.
    if (std::abs(Cross(ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n])) <= EPSILON)
      ring.erase(ring.begin() + static_cast<long>(i));
    else
      ++i;
  }
  if (SignedArea2(ring) < 0) std::reverse(ring.begin(), ring.end());

  std::vector<Triangle> out;
  while (ring.size() >= 3) {
    size_t n = ring.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      const Vector2& a = ring[(i + n - 1) % n];
      const Vector2& b = ring[i];
      const Vector2& c = ring[(i + 1) % n];
      float turn = Cross(a, b, c);
      // Clipping can line up points that were not in line before.
      if (std::abs(turn) <= EPSILON) {  // collinear: the point adds nothing
        ring.erase(ring.begin() + static_cast<long>(i));
        clipped = true;
        break;
      }
      if (turn < 0) continue;  // reflex corner
      bool empty = true;
      for (size_t k = 0; k < n && empty; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        if (InTriangle(ring[k], a, b, c)) empty = false;
      }
      if (!empty) continue;
      // Must come before the erase, since a, b and c refer to elements of ring.
      out.push_back({a, b, c});
      ring.erase(ring.begin() + static_cast<long>(i));
      clipped = true;
    }
    if (!clipped) break;  // self-crossing outline: no ear left
  }
  return out;
}

}  // namespace engine::polygon_2d
