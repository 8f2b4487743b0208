#pragma once
// Draws one frame of the runtime's scenes: each camera's view (meshes, then sprites,
// lines, trails and particles), then every canvas on top.
//
// The frame is drawn into a picture of its own that the next frame starts from: only
// the part of the screen where something changed is drawn again (where the baby moves
// while the room and the interface stay), and the picture is copied to the screen.
#include <cstdint>

#include "engine/backends/sdl/canvas_painter.h"
#include "engine/backends/sdl/quad_batch.h"
#include "engine/backends/sdl/render_target.h"
#include "engine/backends/sdl/texture_cache.h"
#include "engine/backends/sdl/world_painter.h"

namespace engine::sdl {

class FramePainter {
 public:
  FramePainter() : world_(textures_), canvases_(textures_) {
    flat_.SetPlainTexture(textures_.white());
    interface_.SetPlainTexture(textures_.white());
  }
  void Paint(int width, int height);
  // Every frame drawn whole (SdlBackend::DrawWholeFrames).
  void DrawWholeFrames(bool whole) { whole_ = whole; }

 private:
  TextureCache textures_;
  QuadBatch flat_;       // sprites, lines, trails, particles and labels in the cameras' views
  QuadBatch interface_;  // the canvases
  WorldPainter world_;
  CanvasPainter canvases_;
  RenderTarget picture_{true};
  bool whole_ = false;
  bool drawn_ = false;  // the picture holds the last frame
  bool had_camera_ = false;
  std::uint64_t uploads_ = 0;
};

}  // namespace engine::sdl
