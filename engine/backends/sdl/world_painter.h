#pragma once
// Draws what each camera sees: meshes lit in 3D, then sprites, lines, trails and
// particles projected to the screen in sorting-layer order.
//
// A frame whose cameras draw only meshes and see exactly what they saw the frame before
// (the same cameras, lights, meshes, places, colours, textures and screen) is not drawn
// again: the second such frame keeps a copy of its picture, and later ones copy it back.
#include <cstdint>
#include <deque>
#include <vector>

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

 ~WorldPainter();

 private:
  // What one camera's 3D pass draws.
  struct CameraPass {
    const Camera* camera;
    Rect pixels;
    PassFrame frame;
    std::vector<MeshDraw> draws;
    std::deque<std::vector<Vector3>> baked;  // skinned meshes' vertices, for the draws
  };
  CameraPass Collect(const Camera& camera, const Rect& shown);
  bool HasFlat(const Camera& camera) const;
  // Everything the passes' pictures depend on, to compare with the previous frame's.
  std::vector<std::uint32_t> Signature(int width, int height, const std::vector<CameraPass>& passes) const;
  void DrawFlat(const Camera& camera, QuadBatch& batch, int width, int height);
  // Copies the screen into the kept picture, or the kept picture onto the screen.
  void Keep(int width, int height);
  void Restore(int width, int height);

  TextureCache& textures_;
  MeshPass meshes_;
  std::shared_ptr<Texture2D> dot_;
  std::vector<std::uint32_t> last_signature_;
  bool kept_ = false;
  unsigned keep_texture_ = 0, keep_framebuffer_ = 0;
  int keep_width_ = 0, keep_height_ = 0;
};

}  // namespace engine::sdl
