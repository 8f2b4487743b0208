#pragma once
// Draws the path its object has taken over the last `time` seconds; the path is
// recorded once a frame, just before drawing.
#include <vector>

#include "engine/core/reset_on_copy.h"
#include "engine/render/render_listing.h"
#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  struct Point {
    Vector3 position;
    // Scaled time when it was recorded.
    float time;
  };

  // Seconds a point lasts.
  float time = 5;
  float startWidth = 1;
  float endWidth = 0;
  Color startColor = Color::White();
  Color endColor = Color::White();
  // A new point once the object is this far (world units) from the last one.
  float minVertexDistance = 0.1f;
  // Off: no new points; the trail fades out.
  bool emitting = true;

  // Forgets the path.
  void Clear() { points_->clear(); }
  // Oldest first.
  const std::vector<Point>& points() const { return *points_; }
  int positionCount() const { return static_cast<int>(points_->size()); }
  // The origin for an index outside the points.
  Vector3 GetPosition(int index) const;

  Bounds bounds() const override;
  void Awake() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<TrailRenderer>(*this); }

 private:
  friend class RenderWorld;
  // Adds the current position if it moved far enough and drops expired points.
  void Record(float now);
  // A copy starts without a path: it has not moved yet.
  ResetOnCopy<std::vector<Point>> points_;
  RenderListing<TrailRenderer> listing_{this};
};

}  // namespace engine
