#pragma once
// Draws what each camera sees: meshes lit in 3D, then sprites, lines, trails and
// particles projected to the screen in sorting-layer order.
#include "engine/backends/sdl/mesh_pass.h"
#include "engine/backends/sdl/quad_batch.h"
#include "engine/backends/sdl/texture_cache.h"

namespace engine {
class Camera;
}

namespace engine::sdl {

class WorldPainter {
 public:
  explicit WorldPainter(TextureCache& textures);
  // False when no camera drew (the caller clears the screen instead). Meshes are drawn
  // only inside `shown` (screen pixels): the rest is covered by what comes after.
  bool Paint(int width, int height, QuadBatch& batch, const Rect& shown);

 private:
  void DrawMeshes(const Camera& camera, const Rect& shown);
  void DrawFlat(const Camera& camera, QuadBatch& batch, int width, int height);
  TextureCache& textures_;
  MeshPass meshes_;
  std::shared_ptr<Texture2D> dot_;
};

}  // namespace engine::sdl
