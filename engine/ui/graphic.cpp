/*
 * Answers where a graphic stands: its rectangle, its nearest canvas, and whether a screen point
 * falls inside it, which is false without a RectTransform.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return AsRectTransform(transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

bool Graphic::HitTest(Vector2 screenPoint) const {
  RectTransform* rt = rectTransform();
  return rt && rt->ContainsScreenPoint(screenPoint);
}

}  // namespace engine
