#pragma once
// Draws a sprite in the object's XY plane, sorted by sorting layer and order.
#include <memory>

#include "engine/core/colorable.h"
#include "engine/render/render_listing.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Renderer, public Colorable {
 public:
  std::shared_ptr<Sprite> sprite;
  // Tint, multiplied with the sprite's pixels.
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  // World-unit size for Sliced and Tiled drawing; Simple draws the sprite's own size.
  Vector2 size{1, 1};
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  Color GetColor() const override { return color; }
  void SetColor(const Color& c) override { color = c; }

  // The drawn rectangle in local units (before the transform), pivot at the origin.
  Rect localRect() const;
  Bounds bounds() const override;
  void Awake() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteRenderer>(*this); }

 private:
  RenderListing<SpriteRenderer> listing_{this};
};

}  // namespace engine
