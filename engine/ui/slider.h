#pragma once
// A value between a minimum and a maximum, shown by a fill and a handle and set by
// pressing and dragging along the slider.
#include <memory>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slide_direction.h"

namespace engine {

class Slider : public Selectable {
 public:
  using Direction = SlideDirection;

  // Stretched from the start to the value along the slider.
  WeakRef<RectTransform> fillRect;
  // Placed at the value; its parent's rectangle is the track the pointer moves along.
  WeakRef<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  // Raised with the new value when it changes.
  ResetOnCopy<Event<float>> onValueChanged;

  float value() const { return value_; }
  // Clamped to the range (rounded with wholeNumbers).
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value as a share of the range, 0 to 1.
  float normalizedValue() const;
  void SetNormalizedValue(float share);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  bool HandlesDrag() const override { return true; }
  bool DragNeedsThreshold() const override { return false; }
  void Awake() override;
  void OnEnable() override;
  // Keeps the fill and handle in line with fields changed directly (range, direction).
  void LateUpdate() override;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Slider>(*this); }

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();
  void FollowPointer(Vector2 screenPoint);
  RectTransform* track() const;

  float value_ = 0;
  // Where in the handle the press landed, so the handle does not jump to the pointer.
  Vector2 grab_offset_{0, 0};
};

}  // namespace engine
