#pragma once
// Draws every root canvas over the scene: images (simple, sliced, filled; a glyph's
// picture kept in shape), raw images and labels (through the runtime's font engine),
// clipped by masks, in the canvas's drawing order.
#include <vector>

#include "engine/backends/sdl/quad_batch.h"
#include "engine/backends/sdl/texture_cache.h"
#include "engine/ui/canvas.h"

namespace engine {
class Image;
}

namespace engine::sdl {

class CanvasPainter {
 public:
  explicit CanvasPainter(TextureCache& textures) : textures_(textures) {}
  // Lays the canvases out and gathers what they draw this frame.
  void Collect();
  // The screen rows (pixels from the bottom) between the bands of opaque interface that
  // run from edge to edge at the top and at the bottom of the screen: what is drawn
  // before the interface shows only here. The whole screen without such bands.
  Rect UncoveredRows(int width, int height) const;
  // Queues what Collect gathered into `batch` (from Begin; the caller ends it).
  void Queue(QuadBatch& batch, int width, int height);

 private:
  struct CanvasItems {
    Canvas* canvas;
    std::vector<CanvasItem> items;
  };
  void DrawImage(QuadBatch& batch, const Image& image, const Vector2 corners[4], const Color& color);
  TextureCache& textures_;
  std::vector<CanvasItems> collected_;
};

}  // namespace engine::sdl
