#pragma once
// Draws the mesh of the object's MeshFilter with its materials (one per submesh slot).
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  MeshRenderer();
  MeshRenderer(const MeshRenderer& other);
  ~MeshRenderer() override;

  Bounds bounds() const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshRenderer>(*this); }
};

}  // namespace engine
