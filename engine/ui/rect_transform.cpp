/*
 * Places interface rectangles from their parent's rectangle, anchors, pivot and size. Two global
 * counters, the layout version and the hierarchy version, tell rect() when its cached result is
 * stale. localPosition is the stored position, and reference_ remembers the anchor point it was
 * placed against; SyncLayout shifts the one by the movement of the other, so the anchored position
 * holds. Screen queries first run SyncLayoutChain, since their transforms go through the positions
 * of all the ancestors.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace engine {

LayoutVector& LayoutVector::operator=(const Vector2& v) {
  // Writing the same value again leaves the layout version alone, so code may set a layout every
  // frame without making the rectangles stale.
  if (v != static_cast<const Vector2&>(*this)) {
    Vector2::operator=(v);
    RectTransform::LayoutChanged();
  }
  return *this;
}

ElementParts FindElementParts(const GameObject& object) {
  ElementParts parts;
  for (const auto& c : object.components()) {
    Component* component = c.get();
    if (auto* group = dynamic_cast<CanvasGroup*>(component)) parts.groups.push_back(group);
    if (auto* graphic = dynamic_cast<Graphic*>(component)) parts.graphics.push_back(graphic);
    if (auto* mask = dynamic_cast<Mask*>(component); mask && !parts.mask) parts.mask = mask;
    if (auto* rectMask = dynamic_cast<RectMask2D*>(component); rectMask && !parts.rectMask) parts.rectMask = rectMask;
    if (auto* canvas = dynamic_cast<Canvas*>(component); canvas && !parts.canvas) parts.canvas = canvas;
  }
  return parts;
}

// The reference is to the cached parts, refilled in place by a later call once a hierarchy has
// changed; don't hold it across such a change.
const ElementParts& RectTransform::parts() const {
  if (parts_version_ != GameObject::hierarchyVersion()) {
    parts_version_ = GameObject::hierarchyVersion();
    parts_ = FindElementParts(*gameObject());
  }
  return parts_;
}

RectTransform::RectTransform() {
  // AsRectTransform relies on this flag for its static_cast.
  is_rect_ = true;
  LayoutChanged();
}

// The cached rect and parts are left out, as parts_ points at the source's own components.
// Copy-constructing a LayoutVector does not mark the layout, so the body does.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin(other.anchorMin),
      anchorMax(other.anchorMax),
      pivot(other.pivot),
      sizeDelta(other.sizeDelta),
      reference_(other.reference_),
      parent_id_(other.parent_id_),
      keep_anchored_on_parent_change_(other.keep_anchored_on_parent_change_) {
  LayoutChanged();
}

RectTransform::~RectTransform() { LayoutChanged(); }

std::unique_ptr<Transform> RectTransform::Copy() const {
  auto copy = std::make_unique<RectTransform>(*this);
  // Forgetting the parent makes the first SyncLayout under a new one see a change, and the flag
  // makes it keep the anchored position rather than the local one.
  copy->parent_id_ = 0;
  copy->keep_anchored_on_parent_change_ = true;
  return copy;
}

int RectTransform::ParentId() const {
  Transform* p = parent();
  return p ? p->gameObject()->GetInstanceID() : 0;
}

Rect RectTransform::rect() const {
  if (rect_layout_version_ == layout_version_ && rect_hierarchy_version_ == GameObject::hierarchyVersion())
    return rect_;
  Vector2 parentSize{0, 0};
  if (auto* p = AsRectTransform(parent())) parentSize = p->rect().size();
  // With a parent 800 wide, anchors 0 to 1 and sizeDelta -20, the width is 780; pivot 0.5 then
  // puts the left edge at -390. Without a rectangle as parent, the size is sizeDelta alone.
  Vector2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
  rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  rect_layout_version_ = layout_version_;
  rect_hierarchy_version_ = GameObject::hierarchyVersion();
  return rect_;
}

Vector2 RectTransform::AnchorReference() const {
  auto* p = AsRectTransform(parent());
  if (!p) return {0, 0};
  Rect r = p->rect();
  // The pivot picks the point between the anchors: anchors 0 to 1 with pivot 0.25 in a parent
  // spanning -100 to 100 give -50.
  Vector2 share = anchorMin + (anchorMax - anchorMin) * pivot;
  return {r.x + r.width * share.x, r.y + r.height * share.y};
}

Vector2 RectTransform::anchoredPosition() const {
  Vector2 local{localPosition.x, localPosition.y};
  // Gives what SyncLayout would settle on after a move to another parent, without changing
  // anything.
  if (ParentChanged() && !keep_anchored_on_parent_change_) return local - AnchorReference();
  return local - reference_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  // Brings reference_ up to date first; otherwise a pending parent change would rebase the
  // position set here.
  SyncLayout();
  localPosition.x = reference_.x + position.x;
  localPosition.y = reference_.y + position.y;
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta * pivot; }

void RectTransform::SetOffsetMin(Vector2 offset) {
  Vector2 change = offset - offsetMin();
  Vector2 anchored = anchoredPosition();
  sizeDelta -= change;
  // The pivot moves by its share so the upper-right corner stays. With size 100, pivot 0.5 and
  // anchored 0, moving the lower offset from -50 to -30 gives size 80 and anchored 10, so the
  // upper one is still 50.
  SetAnchoredPosition(anchored + change * (Vector2{1, 1} - pivot));
}

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta * (Vector2{1, 1} - pivot); }

void RectTransform::SetOffsetMax(Vector2 offset) {
  Vector2 change = offset - offsetMax();
  Vector2 anchored = anchoredPosition();
  sizeDelta += change;
  SetAnchoredPosition(anchored + change * pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = axis == Axis::Horizontal ? 0 : 1;
  float parentSize = 0;
  if (auto* p = AsRectTransform(parent())) parentSize = p->rect().size()[i];
  // Edited as a plain copy and assigned whole, because a write to one component of a LayoutVector
  // does not mark the layout.
  Vector2 delta = sizeDelta;
  delta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
  sizeDelta = delta;
}

void RectTransform::SyncLayout() {
  Vector2 now = AnchorReference();
  bool keep = keep_anchored_on_parent_change_;
  // Used up by the first sync, even if the parent is unchanged; later parent changes keep
  // localPosition.
  keep_anchored_on_parent_change_ = false;
  if (ParentChanged()) {
    parent_id_ = ParentId();
    if (!keep) {
      reference_ = now;
      return;
    }
  }
  localPosition.x += now.x - reference_.x;
  localPosition.y += now.y - reference_.y;
  reference_ = now;
}

void RectTransform::SyncLayoutChain() {
  std::vector<RectTransform*> chain{this};
  while (auto* p = AsRectTransform(chain.back()->parent())) chain.push_back(p);
  // Comes before the syncs, as the rectangles below derive from the root's size.
  if (auto* canvas = chain.back()->GetComponent<Canvas>()) canvas->FitToScreen();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncLayout();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
  SyncLayoutChain();
  Rect r = rect();
  return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
          TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::ScreenRect() {
  auto corners = GetWorldCorners();
  Vector2 lo{corners[0]}, hi{corners[0]};
  // A rotated element has no corner sure to be lowest, so all four are compared.
  for (const Vector3& c : corners) {
    lo = glm::min(lo, Vector2{c});
    hi = glm::max(hi, Vector2{c});
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) {
  SyncLayoutChain();
  Vector3 scale = lossyScale();
  // A flattened element would map every point onto its origin.
  if (scale.x == 0 || scale.y == 0) return false;
  Vector3 local = InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) {
  Vector2 local;
  return ScreenPointToLocalPoint(screenPoint, local) && rect().Contains(local);
}

GameObject* CreateUIObject(const std::string& name, GameObject* parent) {
  GameObject* g = GameObject::Create(name, parent, std::make_unique<RectTransform>());
  static_cast<RectTransform*>(g->transform())->SyncLayout();
  return g;
}

}  // namespace engine
