/*
 * Turns a value and a handle size into the handle's anchors, and pointer positions back into a
 * value. Presses and drags go through FollowPointer to SetValue, which raises the event on a
 * change, while SetValueWithoutNotify lets an owner such as ScrollRect update the bar silently.
 * OnPointerDown must set the grab offset before a drag uses it.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/clone_remap.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Scrollbar::Awake() {
  Selectable::Awake();
  handleRect = RemapIntoCopy(handleRect, copiedFrom(), gameObject());
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Scrollbar::LateUpdate() {
  Selectable::LateUpdate();
  UpdateVisuals();
}

void Scrollbar::SetValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::Set(float value, bool notify) {
  value = std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
  bool changed = value != value_;
  value_ = value;
  // Redrawn even when the value is unchanged, because size or direction may have been assigned
  // directly.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Raise(value_);
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.get();
  if (!handle) return;
  int axis = AxisOf(direction);
  float s = std::clamp(size, 0.0f, 1.0f);
  // The handle's low edge travels only the part it does not cover. Value 0.5 with size 0.2 starts
  // at 0.4 and ends at 0.6.
  float start = value_ * (1 - s);
  Vector2 lo{0, 0}, hi{1, 1};
  if (Reversed(direction)) {
    lo[axis] = 1 - start - s;
    hi[axis] = 1 - start;
  } else {
    lo[axis] = start;
    hi[axis] = start + s;
  }
  handle->anchorMin = lo;
  handle->anchorMax = hi;
}

RectTransform* Scrollbar::track() const {
  if (RectTransform* h = handleRect.get())
    if (auto* p = AsRectTransform(h->parent())) return p;
  return rectTransform();
}

void Scrollbar::FollowPointer(Vector2 screenPoint) {
  RectTransform* area = track();
  Vector2 local;
  if (!area || !area->ScreenPointToLocalPoint(screenPoint, local)) return;
  int axis = AxisOf(direction);
  Rect r = area->rect();
  float length = r.size()[axis];
  float s = std::clamp(size, 0.0f, 1.0f);
  float free = length * (1 - s);
  // A handle that fills the track has nowhere to go, so the value stays and the division below is
  // avoided.
  if (free <= 0) return;
  // On a track 200 long with size 0.2, 160 is free; a low edge 40 from the track's start gives
  // 0.25, or 0.75 when reversed.
  float lower = local[axis] - Vector2{r.x, r.y}[axis] - grab_offset_;
  float share = std::clamp(lower / free, 0.0f, 1.0f);
  SetValue(Reversed(direction) ? 1 - share : share);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsInteractable()) return;
  RectTransform* area = track();
  RectTransform* handle = handleRect.get();
  int axis = AxisOf(direction);
  Vector2 inArea;
  if (handle && area && handle->ContainsScreenPoint(data.position) &&
      area->ScreenPointToLocalPoint(data.position, inArea)) {
    // Keep the handle where it is under the pointer; measure from its lower edge.
    auto corners = handle->GetWorldCorners();
    Vector3 low = area->InverseTransformPoint(corners[0]);
    grab_offset_ = inArea[axis] - Vector2{low.x, low.y}[axis];
    return;
  }
  // A press on the track centres the handle on the pointer.
  Rect r = area ? area->rect() : Rect{};
  grab_offset_ = r.size()[axis] * std::clamp(size, 0.0f, 1.0f) / 2;
  FollowPointer(data.position);
}

void Scrollbar::OnDrag(PointerEventData& data) {
  if (!IsInteractable()) return;
  FollowPointer(data.position);
}

}  // namespace engine
