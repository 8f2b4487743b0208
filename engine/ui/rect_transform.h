#pragma once
// The transform of an interface element: a rectangle placed relative to its parent's
// rectangle by anchors (shares of the parent's size), a pivot and an anchored position.
// Units are the canvas's: the root canvas's space is screen pixels (origin bottom left).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class RectMask2D;

// The interface components on an element, in the order a canvas walking its elements
// asks for them (the first Mask, RectMask2D and Canvas; every group and graphic).
struct ElementParts {
  std::vector<CanvasGroup*> groups;
  std::vector<Graphic*> graphics;
  Mask* mask = nullptr;
  RectMask2D* rectMask = nullptr;
  Canvas* canvas = nullptr;
};
ElementParts FindElementParts(const GameObject& object);

// A value the layout depends on: it reads as a Vector2, and giving it a new value marks
// the layout of every interface out of date (RectTransform::layoutVersion). Give it a
// whole vector ({v.x, 5}); a write to one component (v.x = 5) is not seen.
class LayoutVector : public Vector2 {
 public:
  LayoutVector() = default;
  LayoutVector(const Vector2& v) : Vector2(v) {}  // NOLINT: reads and writes as a Vector2
  LayoutVector(const LayoutVector&) = default;
  LayoutVector& operator=(const Vector2& v);
  LayoutVector& operator=(const LayoutVector& v) { return *this = static_cast<const Vector2&>(v); }
  LayoutVector& operator+=(const Vector2& v) { return *this = static_cast<const Vector2&>(*this) + v; }
  LayoutVector& operator-=(const Vector2& v) { return *this = static_cast<const Vector2&>(*this) - v; }
};

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform();
  RectTransform(const RectTransform& other);
  ~RectTransform() override;

  // Shares of the parent's rectangle the corners are anchored to.
  LayoutVector anchorMin{Vector2{0.5f, 0.5f}};
  LayoutVector anchorMax{Vector2{0.5f, 0.5f}};
  // Share of this rectangle that sits at the anchored position.
  LayoutVector pivot{Vector2{0.5f, 0.5f}};
  // Size beyond the span of the anchors.
  LayoutVector sizeDelta{Vector2{100, 100}};

  // Counts the changes to the values above, in every rectangle, and the rectangles made
  // and destroyed. With GameObject::hierarchyVersion it tells when layouts are stale:
  // rect() is worked out again, and canvases place their elements again, only then.
  static std::uint64_t layoutVersion() { return layout_version_; }
  static void LayoutChanged() { ++layout_version_; }

  std::unique_ptr<Transform> Copy() const override;

  // The pivot's offset from the anchor reference point. localPosition is the stored
  // value: moves and tweens of localPosition show here at once, and when the parent's
  // rectangle, the anchors or the pivot change, the anchored position is what stays.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  // Lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 offset);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 offset);

  // In local space: the pivot is at the origin.
  Rect rect() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Bottom-left, top-left, top-right, bottom-right; under a canvas, in screen pixels.
  std::array<Vector3, 4> GetWorldCorners();
  // Bounds of the world corners: screen pixels under a canvas.
  Rect ScreenRect();
  // The screen point in this rectangle's local space; false when the element is
  // flattened to nothing (a zero scale) so no point maps into it.
  bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint);
  bool ContainsScreenPoint(Vector2 screenPoint);

  // FindElementParts of this element, looked up again only after a hierarchy changed:
  // canvases walk their elements every frame they draw or take the pointer.
  const ElementParts& parts() const;

  // Moves localPosition so the anchored position holds after the parent's rectangle,
  // the anchors or the pivot changed. Canvases run it over their elements before pointer
  // events and drawing when a layout is stale.
  void SyncLayout();
  // SyncLayout on the ancestors first (and the root canvas's fit to the screen).
  void SyncLayoutChain();

 private:
  Vector2 AnchorReference() const;
  int ParentId() const;
  bool ParentChanged() const { return ParentId() != parent_id_; }

  // The anchor reference point that localPosition was last placed against.
  Vector2 reference_{0, 0};
  int parent_id_ = 0;
  // Fresh and copied rectangles keep their anchored position when first placed under a
  // parent; one moved by SetParent keeps the local position the move gave it.
  bool keep_anchored_on_parent_change_ = true;
  // rect(), as of the versions it was worked out at.
  mutable Rect rect_;
  mutable std::uint64_t rect_layout_version_ = 0;
  mutable std::uint64_t rect_hierarchy_version_ = 0;
  mutable ElementParts parts_;
  mutable std::uint64_t parts_version_ = 0;
  static inline std::uint64_t layout_version_ = 1;
};

// The transform as a RectTransform, or nullptr when it is a plain one.
inline RectTransform* AsRectTransform(Transform* t) {
  return t && t->isRectTransform() ? static_cast<RectTransform*>(t) : nullptr;
}
inline const RectTransform* AsRectTransform(const Transform* t) {
  return t && t->isRectTransform() ? static_cast<const RectTransform*>(t) : nullptr;
}

// An object with a RectTransform under `parent` (a canvas or another element).
GameObject* CreateUIObject(const std::string& name, GameObject* parent);

}  // namespace engine
