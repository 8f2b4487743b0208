#pragma once
// Draws one frame of the runtime's scenes: each camera's view (meshes, then sprites,
// lines, trails and particles), then every canvas on top.
#include "engine/backends/sdl/canvas_painter.h"
#include "engine/backends/sdl/quad_batch.h"
#include "engine/backends/sdl/texture_cache.h"
#include "engine/backends/sdl/world_painter.h"

namespace engine::sdl {

class FramePainter {
 public:
  FramePainter() : world_(textures_), canvases_(textures_) { batch_.SetPlainTexture(textures_.white()); }
  void Paint(int width, int height);

 private:
  TextureCache textures_;
  QuadBatch batch_;
  WorldPainter world_;
  CanvasPainter canvases_;
};

}  // namespace engine::sdl
