#pragma once
// Gives an object's MeshRenderer (and a mesh collider) the mesh to draw.
#include <memory>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<Mesh> mesh) : sharedMesh(std::move(mesh)) {}
  MeshFilter(const MeshFilter& other) : Component(other), sharedMesh(other.sharedMesh) {}

  // The mesh as given, shared with whoever else holds it.
  std::shared_ptr<Mesh> sharedMesh;
  // This filter's own copy of the mesh, made on first use; nullptr without a mesh.
  std::shared_ptr<Mesh> mesh();

  std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshFilter>(*this); }

 private:
  std::weak_ptr<Mesh> own_copy_;
};

}  // namespace engine
