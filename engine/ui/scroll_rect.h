#pragma once
// A viewport onto a larger content rectangle that the pointer drags; put a RectMask2D
// (or Mask) on the viewport so the content outside it neither shows nor takes presses.
#include <cstdint>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour, public IPointerHandler {
 public:
  // Elastic is taken as Clamped: the content stops at its ends, with no spring.
  enum class MovementType { Unrestricted, Elastic, Clamped };

  WeakRef<RectTransform> content;
  // The visible area; this object's rectangle when not set.
  WeakRef<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Raised with normalizedPosition when the content moved or changed size, after a
  // drag step or at LateUpdate.
  ResetOnCopy<Event<Vector2>> onValueChanged;

  // Per axis 0 to 1: 0 shows the content's left (bottom) end, 1 its right (top) end.
  Vector2 normalizedPosition();
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value);

  // A scroll bar follows the content, and moving it scrolls the content.
  Scrollbar* horizontalScrollbar() const;
  void SetHorizontalScrollbar(Scrollbar* scrollbar);
  Scrollbar* verticalScrollbar() const;
  void SetVerticalScrollbar(Scrollbar* scrollbar);

  RectTransform* viewRect() const;
  bool isDragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  bool HandlesDrag() const override { return true; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollRect>(*this); }

 private:
  struct Bounds {
    Vector2 min{0, 0}, max{0, 0};
    Vector2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  struct BarLink {
    WeakRef<Scrollbar> bar;
    ResetOnCopy<Subscription> subscription;
  };

  // In the viewport's local space.
  Bounds ViewBounds() const;
  Bounds ContentBounds(bool atLeastViewSize);
  // Moves the content by a distance in viewport units.
  void MoveContent(Vector2 viewDelta);
  // How far the content must move to stay within its limits, in viewport units.
  Vector2 ClampOffset();
  float NormalizedOnAxis(int axis);
  void SetNormalizedOnAxis(int axis, float value);
  void Link(BarLink& link, Scrollbar* scrollbar, int axis);
  void UpdateScrollbars();
  void NotifyIfChanged();

  BarLink bars_[2];
  // A copy is not being dragged.
  ResetOnCopy<bool> dragging_;
  Vector2 drag_start_pointer_{0, 0};
  Vector2 drag_start_content_{0, 0};
  Bounds last_content_, last_view_;
  int last_content_id_ = 0;
};

}  // namespace engine
