#pragma once
// Draws a strip through a list of points (lightning, guides), its width and colour
// running from the first point to the last.
#include <vector>

#include "engine/render/render_listing.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  // World points, or points local to the transform when useWorldSpace is off.
  std::vector<Vector3> positions;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool useWorldSpace = true;
  // Joins the last point back to the first.
  bool loop = false;

  int positionCount() const { return static_cast<int>(positions.size()); }
  // New points are at the origin; a negative count is 0.
  void SetPositionCount(int count);
  // An index outside the points is reported and ignored.
  void SetPosition(int index, const Vector3& position);
  // The origin for an index outside the points.
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
  // The points in world space, as drawn.
  std::vector<Vector3> WorldPositions() const;

  Bounds bounds() const override;
  void Awake() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<LineRenderer>(*this); }

 private:
  RenderListing<LineRenderer> listing_{this};
};

}  // namespace engine
