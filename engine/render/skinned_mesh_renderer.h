#pragma once
// Draws its own mesh deformed by blend-shape weights (faces, a spreading blanket).
#include <memory>
#include <vector>

#include "engine/core/reset_on_copy.h"
#include "engine/render/mesh.h"
#include "engine/render/render_listing.h"
#include "engine/render/renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> sharedMesh;

  int blendShapeCount() const { return sharedMesh ? sharedMesh->blendShapeCount() : 0; }
  // Percent, 0 to 100; 0 for an index the mesh does not have (reported once).
  float GetBlendShapeWeight(int index) const;
  // Clamped to 0-100; an index the mesh does not have is reported once and ignored.
  void SetBlendShapeWeight(int index, float weight);
  // The mesh's vertices with the current weights applied, for drawing.
  std::vector<Vector3> BakedVertices() const;

  Bounds bounds() const override;
  void Awake() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<SkinnedMeshRenderer>(*this); }

 private:
  bool ValidIndex(int index) const;
  std::vector<float> weights_;
  // Per renderer: a copy reports for itself.
  mutable ResetOnCopy<bool> reported_bad_index_;
  RenderListing<SkinnedMeshRenderer> listing_{this};
};

}  // namespace engine
