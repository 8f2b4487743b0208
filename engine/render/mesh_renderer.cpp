/*
 * Computes the world box of a drawn mesh by carrying the filter's mesh bounds through the object's
 * matrix.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/mesh_filter.h"

namespace engine {

void MeshRenderer::Awake() { listing_.Join(this); }

Bounds MeshRenderer::bounds() const {
  auto* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh) return Renderer::bounds();
  return filter->sharedMesh->bounds().Transformed(transform()->localToWorldMatrix());
}

}  // namespace engine
