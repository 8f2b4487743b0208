#pragma once
// An on/off switch: a knob on a track, right for on. A tap or a drag ending on the
// track's right half switches it on, on the left half off; the knob slides over
// handleAnimSpeed seconds, its tint and the two labels following it.
#include <functional>

#include "engine/core/math.h"
#include "engine/ui/pointer_handler.h"
#include "game/line_puzzle/framework/ui_mono_behaviour_zm.h"

namespace engine {
class Graphic;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ToggleSliderZM : public UIMonoBehaviourZM, public engine::IPointerHandler {
 public:
  bool defaultIsOn = true;
  engine::WeakRef<engine::RectTransform> handle;
  engine::WeakRef<engine::RectTransform> handleSlideArea;
  float handleAnimSpeed = 0;  // seconds of the knob's slide; 0 jumps
  bool handleFollowsMouse = false;
  engine::WeakRef<engine::Graphic> handleColorGraphic;
  engine::Color handleOnColor = engine::Color::White();
  engine::Color handleOffColor = engine::Color::White();
  engine::WeakRef<engine::Text> onText;
  engine::WeakRef<engine::Text> offText;
  bool isHandleMoving = false;
  bool isHandleAnimating = false;
  bool IsOn = false;
  // Called on every set, also when the value stays.
  std::function<void(bool)> OnValueChanged;

  // Tells OnValueChanged even when the value stays the same.
  void SetToggle(bool on, bool animate);
  // Flips with animation.
  void Toggle() { SetToggle(!IsOn, true); }
  // The first-frame step: applies defaultIsOn. Runs once, from Start or from whoever
  // must see it done before setting the switch itself.
  void Initialize();

  void Start() override { Initialize(); }
  void LateUpdate() override;
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  bool HandlesDrag() const override { return true; }
  bool DragNeedsThreshold() const override { return false; }

 private:
  float TrackWidth() const;
  float Target(bool on) const { return (on ? 0.5f : -0.5f) * TrackWidth(); }
  void PlaceHandle(float x);
  // To the place of IsOn, sliding when asked and allowed.
  void MoveHandle(bool animate);
  // The look for a share t of the way from off to on.
  void ApplyLook(float t);
  float HandleShare() const;
  void UpdatePointer(const engine::PointerEventData& data, bool released);

  bool initialized_ = false;
};

}  // namespace game
