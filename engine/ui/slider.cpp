/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. Pointer
 * input becomes a share of the track, then a value, and passes through Set, where limits, rounding
 * and notification are applied. A press records the grab offset that later drags subtract.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/clone_remap.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::Awake() {
  Selectable::Awake();
  fillRect = RemapIntoCopy(fillRect, copiedFrom(), gameObject());
  handleRect = RemapIntoCopy(handleRect, copiedFrom(), gameObject());
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Applies the limits and rounding to the stored value without raising the event.
  Set(value_, false);
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A range with its ends swapped still works: from 10 to 0,
  // value 7.5 gives 0.25.
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float share) { SetValue(minValue + (maxValue - minValue) * share); }

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
  if (std::isnan(value)) value = minValue;
  // The ends are sorted because std::clamp requires the lower bound first, and minValue may be the
  // larger.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  value = std::clamp(value, lo, hi);
  if (wholeNumbers) value = std::round(value);
  bool changed = value != value_;
  value_ = value;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Raise(value_);
}

void Slider::UpdateVisuals() {
  int axis = AxisOf(direction);
  float share = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    Vector2 lo{0, 0}, hi{1, 1};
    if (Reversed(direction))
      lo[axis] = 1 - share;
    else
      hi[axis] = share;
    fill->anchorMin = lo;
    fill->anchorMax = hi;
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 lo{0, 0}, hi{1, 1};
    // Both anchors meet at one point along the axis, so the handle is placed there, not stretched;
    // reversed, a share of 0.25 puts it at 0.75.
    lo[axis] = hi[axis] = Reversed(direction) ? 1 - share : share;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

RectTransform* Slider::track() const {
  if (RectTransform* h = handleRect.get())
    if (auto* p = AsRectTransform(h->parent())) return p;
  if (RectTransform* f = fillRect.get())
    if (auto* p = AsRectTransform(f->parent())) return p;
  return rectTransform();
}

void Slider::FollowPointer(Vector2 screenPoint) {
  RectTransform* area = track();
  Vector2 local;
  if (!area || !area->ScreenPointToLocalPoint(screenPoint, local)) return;
  int axis = AxisOf(direction);
  Rect r = area->rect();
  float length = r.size()[axis];
  if (length <= 0) return;
  // On a track from -100 to 100, a pointer at 60 with a grab offset of 10 gives (60 - 10 + 100) /
  // 200 = 0.75.
  float share = std::clamp((local[axis] - grab_offset_[axis] - Vector2{r.x, r.y}[axis]) / length, 0.0f, 1.0f);
  SetNormalizedValue(Reversed(direction) ? 1 - share : share);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsInteractable()) return;
  // Reset first, so a press on the track does not reuse the offset of an earlier grab.
  grab_offset_ = {0, 0};
  RectTransform* handle = handleRect.get();
  RectTransform* area = track();
  Vector2 inHandle, inArea;
  if (handle && area && handle->ContainsScreenPoint(data.position) &&
      handle->ScreenPointToLocalPoint(data.position, inHandle) &&
      area->ScreenPointToLocalPoint(data.position, inArea)) {
    // The handle's centre, in the track's space, to the pointer.
    Vector2 centre{handle->rect().center()};
    // Converted through the handle's own transform, since the two rectangles have different local
    // spaces.
    Vector3 c = area->InverseTransformPoint(handle->TransformPoint({centre.x, centre.y, 0}));
    grab_offset_ = inArea - Vector2{c.x, c.y};
    return;
  }
  FollowPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
  if (!IsInteractable()) return;
  FollowPointer(data.position);
}

}  // namespace engine
