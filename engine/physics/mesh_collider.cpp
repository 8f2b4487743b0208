/*
 * Holds the hull's vertices and lends them out by pointer, with a version that changes on every
 * replacement because the pointer does not.
 */
#include "engine/physics/mesh_collider.h"

namespace engine {

void MeshCollider::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  ++version_;
  ShapeChanged();
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::ConvexMesh;
  s.vertices = &vertices_;
  s.verticesVersion = version_;
  return s;
}

}  // namespace engine
