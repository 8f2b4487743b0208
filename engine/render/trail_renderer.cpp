#include "engine/render/trail_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/render_world.h"

namespace engine {

TrailRenderer::TrailRenderer() { RenderWorld::Enlist(this); }
// A copy starts without a path: it has not moved yet.
TrailRenderer::TrailRenderer(const TrailRenderer& o)
    : Renderer(o),
      time(o.time),
      startWidth(o.startWidth),
      endWidth(o.endWidth),
      startColor(o.startColor),
      endColor(o.endColor),
      minVertexDistance(o.minVertexDistance),
      emitting(o.emitting) {
  RenderWorld::Enlist(this);
}
TrailRenderer::~TrailRenderer() { RenderWorld::Delist(this); }

Vector3 TrailRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? points_[index].position : Vec3::zero;
}

void TrailRenderer::Record(float now) {
  std::erase_if(points_, [&](const Point& p) { return now - p.time > time; });
  if (!emitting) return;
  const Vector3 here = transform()->position();
  if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, now});
}

Bounds TrailRenderer::bounds() const {
  if (points_.empty()) return Renderer::bounds();
  Bounds b{points_[0].position, Vec3::zero};
  for (const Point& p : points_) b.Encapsulate(p.position);
  return b;
}

}  // namespace engine
