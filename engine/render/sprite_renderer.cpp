/*
 * Works out the rectangle a sprite covers around its pivot and turns it into a world-space box for
 * bounds().
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"

namespace engine {

void SpriteRenderer::Awake() { listing_.Join(this); }

Rect SpriteRenderer::localRect() const {
  if (!sprite) return {};
  const Vector2 s = drawMode == SpriteDrawMode::Simple ? sprite->bounds() : size;
  Vector2 pivot = sprite->pivot;
  // A flip mirrors the rectangle about the pivot: with pivot 0.25 and width 2, the left edge moves
  // from -0.5 to -1.5.
  if (flipX) pivot.x = 1 - pivot.x;
  if (flipY) pivot.y = 1 - pivot.y;
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite) return Renderer::bounds();
  const Rect r = localRect();
  return Bounds::FromMinMax({r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMax(), 0})
      .Transformed(transform()->localToWorldMatrix());
}

}  // namespace engine
