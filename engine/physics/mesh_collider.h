#pragma once
// A collider shaped as the convex hull of a vertex list (a car body, a gold coin).
// Vertices are in the object's local units and take its scale.
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  // Replaces the vertex list; the hull is rebuilt before the next step or query.
  void SetVertices(std::vector<Vector3> vertices);
  const std::vector<Vector3>& vertices() const { return vertices_; }

  ColliderShape shape() const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshCollider>(*this); }

 private:
  std::vector<Vector3> vertices_;
  unsigned version_ = 0;
};

}  // namespace engine
