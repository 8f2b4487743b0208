#pragma once
// Draws every root canvas over the scene: images (simple, sliced, filled), raw images
// and labels, clipped by masks, in the canvas's drawing order.
#include "engine/backends/sdl/font_atlas.h"
#include "engine/backends/sdl/quad_batch.h"
#include "engine/backends/sdl/texture_cache.h"

namespace engine {
class Image;
}

namespace engine::sdl {

class CanvasPainter {
 public:
  CanvasPainter(TextureCache& textures, FontAtlas& font) : textures_(textures), font_(font) {}
  void Paint(QuadBatch& batch, int width, int height);

 private:
  void DrawImage(QuadBatch& batch, const Image& image, const Vector2 corners[4], const Color& color);
  TextureCache& textures_;
  FontAtlas& font_;
};

}  // namespace engine::sdl
