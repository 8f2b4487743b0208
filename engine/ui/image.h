#pragma once
// A sprite (or, without one, a flat rectangle of its colour) stretched over the
// element's rectangle. A sprite may be a glyph of the font engine: ShowGlyph("🍼").
#include <memory>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  // Filled: the shown share, 0 to 1, from fillOrigin along fillMethod.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Radial360;
  // The edge or corner the fill starts from, numbered as the method's edges or corners.
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Keeps the sprite's width-to-height ratio inside the rectangle.
  bool preserveAspect = false;

  // Shows the picture of one character (an emoji, drawn by the font engine: Fonts::Picture)
  // as the sprite, kept in its own shape. False (sprite unchanged) when there is none.
  bool ShowGlyph(std::string_view utf8);

  // fillAmount as drawn: clamped to 0..1, and 0 for NaN (a ratio over an empty total).
  float shownFillAmount() const;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
};

}  // namespace engine
