#pragma once
// Base of the controls (Button, Toggle, Slider, Scrollbar, InputField, Dropdown): the
// interactable switch, a colour tint on a target graphic for the pressed and disabled
// states, and selection by the event system.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reset_on_copy.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Graphic;
class RectTransform;

class Selectable : public Behaviour, public IPointerHandler {
 public:
  enum class Transition { None, ColorTint };
  struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor = Color::Rgb(200, 200, 200);
    Color disabledColor = Color::Rgb(200, 200, 200, 128);
    float colorMultiplier = 1;
  };

  // False: the control takes presses (nothing below gets them) but does not act.
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // Tinted by the transition; the graphic on this object while not set.
  WeakRef<Graphic> targetGraphic;

  // The own switch, and every canvas group above lets controls act. The groups are
  // looked up again only after a hierarchy changed.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  RectTransform* rectTransform() const;
  // Makes this the event system's selected object.
  void Select();
  // Called by the event system when the selection moves to, or away from, this object.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 protected:
  Selectable() = default;
  Selectable(const Selectable&) = default;
  // Brings the target graphic's tint in line with the state.
  void ApplyTransition();

 private:
  ResetOnCopy<bool> pressed_;
  mutable CanvasGroup::Chain groups_;
  // The hierarchy version at which a missing target graphic was last looked for.
  std::uint64_t graphic_lookup_version_ = 0;
};

}  // namespace engine
