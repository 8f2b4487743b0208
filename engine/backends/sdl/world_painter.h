#pragma once
// Draws what each camera sees: meshes lit in 3D, then sprites, lines, trails and
// particles projected to the screen in sorting-layer order.
//
// What changed since the last frame is known before anything is drawn: the screen box
// where each mesh or flat quad that moved or changed was and is now, or the whole screen
// when more changed (the cameras, lights, screen size, the number of meshes). A camera
// that has drifted less than a quarter pixel on screen since its meshes were drawn is
// drawn where it was, so a slow drift redraws the screen only once it shows.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/backends/sdl/mesh_pass.h"
#include "engine/backends/sdl/quad_batch.h"
#include "engine/backends/sdl/screen_area.h"
#include "engine/backends/sdl/texture_cache.h"

namespace engine {
class Camera;
}

namespace engine::sdl {

class WorldPainter {
 public:
  explicit WorldPainter(TextureCache& textures);
  // Gathers what the cameras see this frame; false without a camera (the caller clears
  // the screen instead). Meshes are drawn only inside `shown` (screen pixels): the rest is
  // covered by what comes after.
  bool Collect(int width, int height, const Rect& shown);
  // Where this frame's picture may differ from the last one's.
  const ScreenArea& changed() const { return changed_; }
  // Draws what Collect gathered, only inside `clips` (screen pixels, apart from each other).
  void Paint(const std::vector<Rect>& clips);

 private:
  // What one camera's 3D pass draws.
  struct CameraPass {
    const Camera* camera;
    Rect pixels;
    PassFrame frame;
    std::vector<MeshDraw> draws;
    std::deque<std::vector<Vector3>> baked;  // skinned meshes' vertices, for the draws
  };
  // One mesh draw as the change check sees it: all it depends on, and its screen box
  // (none when it reaches behind the camera or bends).
  struct DrawRecord {
    std::vector<std::uint32_t> signature;
    std::optional<Rect> box;
  };
  CameraPass Collect(const Camera& camera, const Rect& shown);
  // Puts the cameras back where their meshes were drawn when that is all that changed
  // and no mesh moves by a quarter pixel for it.
  void HoldDrift();
  bool StartsAfresh(int width, int height) const;
  // What the passes' pictures depend on but the meshes, to compare with the last frame's.
  std::vector<std::uint32_t> Signature(const std::vector<CameraPass>& passes) const;
  DrawRecord Record(const CameraPass& pass, const MeshDraw& draw) const;
  // Queues the camera's sprites, lines, trails, particles and labels.
  void QueueFlat(const Camera& camera, QuadBatch& batch);

  TextureCache& textures_;
  MeshPass meshes_;
  std::shared_ptr<Texture2D> dot_;
  int width_ = 0, height_ = 0;
  std::vector<CameraPass> passes_;
  std::vector<std::unique_ptr<QuadBatch>> flat_;  // one for each camera
  int last_width_ = 0, last_height_ = 0;
  ScreenArea changed_;
  std::vector<std::uint32_t> last_signature_;
  std::vector<DrawRecord> last_draws_;
  // Where each camera was when its meshes were drawn.
  struct Pose {
    Matrix4x4 view;
    Vector3 position;
  };
  std::vector<Pose> drawn_poses_;
};

}  // namespace engine::sdl
