/*
 * Keeps the points of a line and gives them, and the box around them, in world space.
 * WorldPositions applies the transform only when useWorldSpace is off, and bounds builds on it, so
 * both follow the same setting.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/log/log.h"

namespace engine {

void LineRenderer::Awake() { listing_.Join(this); }

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, const Vector3& p) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer on '" + name() + "': point " + std::to_string(index) + " is outside its " +
               std::to_string(positionCount()) + " points");
    return;
  }
  positions[index] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[index] : Vec3::zero;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  if (useWorldSpace) return positions;
  std::vector<Vector3> out;
  out.reserve(positions.size());
  for (const Vector3& p : positions) out.push_back(transform()->TransformPoint(p));
  return out;
}

Bounds LineRenderer::bounds() const {
  auto points = WorldPositions();
  if (points.empty()) return Renderer::bounds();
  // Starts from the first point rather than a default box, which would pull the origin into the
  // result.
  Bounds b{points[0], Vec3::zero};
  for (const Vector3& p : points) b.Encapsulate(p);
  return b;
}

}  // namespace engine
