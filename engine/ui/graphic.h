#pragma once
// Base of everything an interface draws (Image, RawImage, Text): a tint colour, and
// whether it takes the pointer.
#include <memory>

#include "engine/core/colorable.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour, public Colorable {
 public:
  Color color = Color::White();
  // Takes the pointer: the topmost raycast target under a press receives it.
  bool raycastTarget = true;
  // Set by a control's transition (pressed, disabled); drawn as color * transitionTint.
  Color transitionTint = Color::White();

  Color GetColor() const override { return color; }
  void SetColor(const Color& c) override { color = c; }

  RectTransform* rectTransform() const;
  // The nearest canvas above (or on) this object; null outside any canvas.
  Canvas* canvas() const;
  // Whether the screen point is inside this graphic's rectangle.
  bool HitTest(Vector2 screenPoint) const;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
};

}  // namespace engine
