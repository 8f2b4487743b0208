#pragma once
// A handle sliding along a track: value 0 to 1 is the handle's place, size its share of
// the track. Drives and follows a ScrollRect it is attached to.
#include <memory>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slide_direction.h"

namespace engine {

class Scrollbar : public Selectable {
 public:
  using Direction = SlideDirection;

  // Its parent's rectangle is the track.
  WeakRef<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  // Share of the track the handle covers, 0 to 1.
  float size = 0.2f;
  // Raised with the new value when it changes.
  ResetOnCopy<Event<float>> onValueChanged;

  float value() const { return value_; }
  // Clamped to 0..1.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  bool HandlesDrag() const override { return true; }
  bool DragNeedsThreshold() const override { return false; }
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Scrollbar>(*this); }

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();
  void FollowPointer(Vector2 screenPoint);
  RectTransform* track() const;

  float value_ = 0;
  // Along the axis, from the handle's lower edge to where the press landed.
  float grab_offset_ = 0;
};

}  // namespace engine
