#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/render_world.h"

namespace engine {

MeshRenderer::MeshRenderer() { RenderWorld::Enlist(this); }
MeshRenderer::MeshRenderer(const MeshRenderer& other) : Renderer(other) { RenderWorld::Enlist(this); }
MeshRenderer::~MeshRenderer() { RenderWorld::Delist(this); }

Bounds MeshRenderer::bounds() const {
  auto* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh) return Renderer::bounds();
  return filter->sharedMesh->bounds().Transformed(transform()->localToWorldMatrix());
}

}  // namespace engine
