#pragma once
// The transform of an interface element: a rectangle placed relative to its parent's
// rectangle by anchors (shares of the parent's size), a pivot and an anchored position.
// Units are the canvas's: the root canvas's space is screen pixels (origin bottom left).
#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  // Shares of the parent's rectangle the corners are anchored to.
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  // Share of this rectangle that sits at the anchored position.
  Vector2 pivot{0.5f, 0.5f};
  // Size beyond the span of the anchors.
  Vector2 sizeDelta{100, 100};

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

  // Moves localPosition so the anchored position holds after the parent's rectangle,
  // the anchors or the pivot changed. Canvases run it every frame over their elements.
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
};

// An object with a RectTransform under `parent` (a canvas or another element).
GameObject* CreateUIObject(const std::string& name, GameObject* parent);

}  // namespace engine
