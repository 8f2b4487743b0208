/*
 * Moves a content rectangle behind a view in answer to drags, scroll bars and direct calls.
 * Positions and clamp distances are worked out from bounds in the view's local space, and
 * MoveContent turns the resulting distance into a change of anchored position. OnDrag and
 * LateUpdate end in the same order, which must be kept: clamp, update the bars, raise the event,
 * so that bars and listeners see the corrected position. Bars are written without notification, so
 * a bar that follows the content does not scroll it in turn.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/ui/clone_remap.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"

namespace engine {
namespace {
// An overshoot this small counts as in place, so rounding residue does not move the content again
// on each update.
constexpr float CLAMP_TOLERANCE = 0.001f;
}

void ScrollRect::Awake() {
  const GameObject* original = copiedFrom();
  if (!original) return;
  content = RemapIntoCopy(content, original, gameObject());
  viewport = RemapIntoCopy(viewport, original, gameObject());
  for (int axis = 0; axis < 2; ++axis) {
    // The reference is read before the link is cleared. Linking again subscribes this copy, since
    // the handler captures the ScrollRect that made it.
    WeakRef<Scrollbar> bar = RemapIntoCopy(bars_[axis].bar, original, gameObject());
    bars_[axis] = {};
    Link(bars_[axis], bar.get(), axis);
  }
}

void ScrollRect::OnEnable() {
  // Forgetting the content makes the call below record its bounds as a new baseline, so a move
  // made while disabled raises no event.
  last_content_id_ = 0;
  NotifyIfChanged();
}

void ScrollRect::OnDisable() { dragging_ = false; }

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return AsRectTransform(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* v = viewRect();
  if (!v) return {};
  Rect r = v->rect();
  return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds(bool atLeastViewSize) {
  RectTransform* c = content.get();
  RectTransform* v = viewRect();
  if (!c || !v) return {};
  auto corners = c->GetWorldCorners();
  v->SyncLayoutChain();
  Bounds b;
  for (int i = 0; i < 4; ++i) {
    Vector3 p = v->InverseTransformPoint(corners[i]);
    Vector2 q{p.x, p.y};
    b.min = i == 0 ? q : glm::min(b.min, q);
    b.max = i == 0 ? q : glm::max(b.max, q);
  }
  if (atLeastViewSize) {
    // Content smaller than the view counts as view-sized, pinned at its pivot's side.
    Vector2 excess = ViewBounds().size() - b.size();
    for (int axis = 0; axis < 2; ++axis) {
      if (excess[axis] <= 0) continue;
      // With a view 100 wide and content 40 wide, the excess is 60: pivot 0 adds it all on the
      // right, pivot 0.5 adds 30 on each side.
      b.min[axis] -= excess[axis] * c->pivot[axis];
      b.max[axis] += excess[axis] * (1 - c->pivot[axis]);
    }
  }
  return b;
}

void ScrollRect::MoveContent(Vector2 viewDelta) {
  RectTransform* c = content.get();
  RectTransform* v = viewRect();
  if (!c || !v || viewDelta == Vector2{0, 0}) return;
  // The distance is converted as the difference of two points, so rotation and scale between the
  // view and the content's parent apply but their positions cancel out.
  Vector3 a = v->TransformPoint({0, 0, 0});
  Vector3 b = v->TransformPoint({viewDelta.x, viewDelta.y, 0});
  if (Transform* parent = c->parent()) {
    a = parent->InverseTransformPoint(a);
    b = parent->InverseTransformPoint(b);
  }
  c->SetAnchoredPosition(c->anchoredPosition() + Vector2{b.x - a.x, b.y - a.y});
}

Vector2 ScrollRect::ClampOffset() {
  Vector2 offset{0, 0};
  if (movementType == MovementType::Unrestricted) return offset;
  Bounds view = ViewBounds();
  Bounds body = ContentBounds(true);
  bool axes[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!axes[axis]) continue;
    // A negative minOffset is a gap at the low end, a positive maxOffset one at the high end. View
    // 0..100 with content 30..330 gives -30, which brings the content to 0..300.
    float minOffset = view.min[axis] - body.min[axis];
    float maxOffset = view.max[axis] - body.max[axis];
    if (minOffset < -CLAMP_TOLERANCE)
      offset[axis] = minOffset;
    else if (maxOffset > CLAMP_TOLERANCE)
      offset[axis] = maxOffset;
  }
  return offset;
}

float ScrollRect::NormalizedOnAxis(int axis) {
  Bounds view = ViewBounds();
  Bounds body = ContentBounds(true);
  float hidden = body.size()[axis] - view.size()[axis];
  // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
  if (hidden <= 0) return view.min[axis] > body.min[axis] ? 1 : 0;
  return (view.min[axis] - body.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
  if (std::isnan(value)) return;
  Bounds view = ViewBounds();
  Bounds body = ContentBounds(true);
  float hidden = body.size()[axis] - view.size()[axis];
  // Inverse of NormalizedOnAxis: with view 0..100 and content 300 long, 200 is hidden, and value
  // 0.25 puts the content's low edge at -50. The value is not clamped here; LateUpdate pulls an
  // overshoot back unless movement is unrestricted.
  float target = view.min[axis] - value * hidden;
  Vector2 delta{0, 0};
  delta[axis] = target - body.min[axis];
  if (std::fabs(delta[axis]) > 0.01f) MoveContent(delta);
}

Vector2 ScrollRect::normalizedPosition() { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedOnAxis(0, position.x);
  SetNormalizedOnAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(0, value); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(1, value); }

Scrollbar* ScrollRect::horizontalScrollbar() const { return bars_[0].bar.get(); }
Scrollbar* ScrollRect::verticalScrollbar() const { return bars_[1].bar.get(); }
void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) { Link(bars_[0], scrollbar, 0); }
void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) { Link(bars_[1], scrollbar, 1); }

void ScrollRect::Link(BarLink& link, Scrollbar* scrollbar, int axis) {
  link.bar = scrollbar;
  link.subscription->Reset();
  if (!scrollbar) return;
  link.subscription = scrollbar->onValueChanged.Add([this, axis](float v) { SetNormalizedOnAxis(axis, v); });
}

void ScrollRect::UpdateScrollbars() {
  Bounds view = ViewBounds();
  Bounds body = ContentBounds(true);
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = bars_[axis].bar.get();
    if (!bar) continue;
    float size = body.size()[axis];
    // Size goes first because setting the value redraws the handle from both. A view of 100 over
    // content of 400 gives 0.25.
    bar->size = size > 0 ? std::min(1.0f, view.size()[axis] / size) : 1;
    bar->SetValueWithoutNotify(NormalizedOnAxis(axis));
  }
}

void ScrollRect::NotifyIfChanged() {
  RectTransform* c = content.get();
  if (!c) return;
  // Real bounds, not the view-sized ones, so a resize of content smaller than the view is noticed
  // too.
  Bounds body = ContentBounds(false);
  Bounds view = ViewBounds();
  if (last_content_id_ != c->GetInstanceID()) {
    // A new content is a starting point, not a scroll.
    last_content_id_ = c->GetInstanceID();
    last_content_ = body;
    last_view_ = view;
    return;
  }
  if (body == last_content_ && view == last_view_) return;
  last_content_ = body;
  last_view_ = view;
  onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  if (!dragging_) MoveContent(ClampOffset());
  UpdateScrollbars();
  NotifyIfChanged();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  RectTransform* c = content.get();
  RectTransform* v = viewRect();
  // From the press, so the content stays under the finger over the drag threshold too.
  if (!c || !v || !v->ScreenPointToLocalPoint(data.pressPosition, drag_start_pointer_)) return;
  drag_start_content_ = c->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  RectTransform* c = content.get();
  RectTransform* v = viewRect();
  Vector2 local;
  if (!dragging_ || !c || !v || !v->ScreenPointToLocalPoint(data.position, local)) return;
  // Back to where the drag began, then by the pointer's whole travel on the free axes.
  c->SetAnchoredPosition(drag_start_content_);
  Vector2 travel = local - drag_start_pointer_;
  if (!horizontal) travel.x = 0;
  if (!vertical) travel.y = 0;
  MoveContent(travel);
  // Since each step restarts from the drag's origin, overshoot is not accumulated: if the content
  // can move 50 and the pointer travels 90, it stays at 50 until the pointer comes back below 50.
  MoveContent(ClampOffset());
  UpdateScrollbars();
  NotifyIfChanged();
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace engine
