#pragma once
// Draws every root canvas over the scene: images (simple, sliced, filled; a glyph's
// picture kept in shape), raw images and labels (through the runtime's font engine),
// clipped by masks, in the canvas's drawing order.
#include "engine/backends/sdl/quad_batch.h"
#include "engine/backends/sdl/texture_cache.h"

namespace engine {
class Image;
}

namespace engine::sdl {

class CanvasPainter {
 public:
  explicit CanvasPainter(TextureCache& textures) : textures_(textures) {}
  void Paint(QuadBatch& batch, int width, int height);

 private:
  void DrawImage(QuadBatch& batch, const Image& image, const Vector2 corners[4], const Color& color);
  TextureCache& textures_;
};

}  // namespace engine::sdl
