/*
 * Keeps a time-ordered list of world positions, thinned by distance and trimmed by age.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/transform.h"

namespace engine {

void TrailRenderer::Awake() { listing_.Join(this); }

Vector3 TrailRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? (*points_)[index].position : Vec3::zero;
}

void TrailRenderer::Record(float now) {
  std::vector<Point>& points = *points_;
  // Expiry comes before the emitting test, so an existing trail still shrinks when emission is
  // off.
  std::erase_if(points, [&](const Point& p) { return now - p.time > time; });
  if (!emitting) return;
  const Vector3 here = transform()->position();
  if (points.empty() || glm::distance(points.back().position, here) >= minVertexDistance)
    points.push_back({here, now});
}

Bounds TrailRenderer::bounds() const {
  if (points_->empty()) return Renderer::bounds();
  // Starting from the first point keeps the world origin out of the box. The points are already in
  // world space, so no transform is applied.
  Bounds b{points_->front().position, Vec3::zero};
  for (const Point& p : *points_) b.Encapsulate(p.position);
  return b;
}

}  // namespace engine
