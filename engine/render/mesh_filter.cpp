/*
 * Copies the shared mesh on first request, and again after sharedMesh is set to another.
 */
#include "engine/render/mesh_filter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (!sharedMesh) return nullptr;
  if (own_copy_->lock() == sharedMesh) return sharedMesh;
  sharedMesh = std::make_shared<Mesh>(*sharedMesh);
  own_copy_ = sharedMesh;
  return sharedMesh;
}

}  // namespace engine
