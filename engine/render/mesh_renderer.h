#pragma once
// Draws the mesh of the object's MeshFilter with its materials (one per submesh slot).
#include "engine/render/render_listing.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  Bounds bounds() const override;
  void Awake() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshRenderer>(*this); }

 private:
  RenderListing<MeshRenderer> listing_{this};
};

}  // namespace engine
