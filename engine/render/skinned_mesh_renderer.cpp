/*
 * Stores one weight per blend shape beside a shared mesh and asks the mesh for the deformed
 * vertices on demand. The weights belong to the renderer, so several renderers can share one mesh
 * with different shapes applied. Reads and writes both pass through ValidIndex, which checks
 * against the mesh held at that moment.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/log/log.h"

namespace engine {

void SkinnedMeshRenderer::Awake() { listing_.Join(this); }

bool SkinnedMeshRenderer::ValidIndex(int index) const {
  if (index >= 0 && index < blendShapeCount()) return true;
  // Once: a scene whose mesh lacks a shape would otherwise say so every frame.
  if (!reported_bad_index_) {
    reported_bad_index_ = true;
    Log::Error("SkinnedMeshRenderer on '" + name() + "': no blend shape " + std::to_string(index) + " (the mesh has " +
               std::to_string(blendShapeCount()) + ")");
  }
  return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (!ValidIndex(index)) return 0;
  // The list may be shorter than the mesh's shape count; a shape never set counts as 0.
  return index < static_cast<int>(weights_.size()) ? weights_[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (!ValidIndex(index)) return;
  // Setting index 3 on an empty list makes four entries, the first three 0.
  if (index >= static_cast<int>(weights_.size())) weights_.resize(index + 1, 0.0f);
  // NaN is tested first because clamp would let it through.
  weights_[index] = std::isnan(weight) ? 0.0f : std::clamp(weight, 0.0f, 100.0f);
}

std::vector<Vector3> SkinnedMeshRenderer::BakedVertices() const {
  return sharedMesh ? sharedMesh->BlendedVertices(weights_) : std::vector<Vector3>{};
}

Bounds SkinnedMeshRenderer::bounds() const {
  if (!sharedMesh) return Renderer::bounds();
  return sharedMesh->bounds().Transformed(transform()->localToWorldMatrix());
}

}  // namespace engine
