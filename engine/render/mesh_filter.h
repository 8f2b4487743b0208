#pragma once
// Gives an object's MeshRenderer (and a mesh collider) the mesh to draw.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/reset_on_copy.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<Mesh> mesh) : sharedMesh(std::move(mesh)) {}

  // The mesh as given, shared with whoever else holds it.
  std::shared_ptr<Mesh> sharedMesh;
  // This filter's own copy of the mesh, made on first use; nullptr without a mesh.
  std::shared_ptr<Mesh> mesh();

  std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshFilter>(*this); }

 private:
  // A copy shares the mesh until its own mesh() makes it its own.
  ResetOnCopy<std::weak_ptr<Mesh>> own_copy_;
};

}  // namespace engine
