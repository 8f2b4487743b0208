#pragma once
// Draws one frame of the runtime's scenes: each camera's view (meshes, then sprites,
// lines, trails and particles), then every canvas on top.
//
// Each frame starts from the last one and draws again only the part of the screen where
// something changed (where the baby moves while the room and the interface stay). Where
// the target does not keep what was drawn into it (a window whose back buffer is lost at
// each swap), the frame is drawn into a picture of its own and copied to the target.
#include <cstdint>

#include "engine/backends/sdl/canvas_painter.h"
#include "engine/backends/sdl/quad_batch.h"
#include "engine/backends/sdl/render_target.h"
#include "engine/backends/sdl/texture_cache.h"
#include "engine/backends/sdl/world_painter.h"

namespace engine::sdl {

class FramePainter {
 public:
  FramePainter() : world_(textures_), canvases_(textures_) { interface_.SetPlainTexture(textures_.white()); }
  // Into the framebuffer bound; `targetKeeps`: it holds the last frame painted into it.
  void Paint(int width, int height, bool targetKeeps);
  // Every frame drawn whole (SdlBackend::DrawWholeFrames).
  void DrawWholeFrames(bool whole) { whole_ = whole; }

 private:
  TextureCache textures_;
  QuadBatch interface_;  // the canvases
  WorldPainter world_;
  CanvasPainter canvases_;
  RenderTarget picture_;
  bool whole_ = false;
  // The framebuffer the last frame went to, and whether it holds that frame.
  GLint target_ = -1;
  bool drawn_ = false;
  bool had_camera_ = false;
  std::uint64_t uploads_ = 0;
};

}  // namespace engine::sdl
