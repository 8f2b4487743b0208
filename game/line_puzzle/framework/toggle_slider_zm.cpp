/*
 * Keeps an on/off switch's value, knob position, tint and labels in step. Pointer events go
 * through UpdatePointer, which either lets the knob follow the pointer or decides a new value and
 * hands it to SetToggle. SetToggle stores the value, tells the listener, then has MoveHandle jump
 * or slide the knob. During a slide LateUpdate derives the look from the knob's real position, and
 * the slide's finish callback settles it on the end state.
 */
#include "game/line_puzzle/framework/toggle_slider_zm.h"

#include <algorithm>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/line_puzzle/framework/ui_animation_zm.h"

namespace game {

void ToggleSliderZM::Initialize() {
  if (initialized_) return;
  // Set before SetToggle, so a listener that calls Initialize again does not recurse.
  initialized_ = true;
  SetToggle(defaultIsOn, false);
}

float ToggleSliderZM::TrackWidth() const {
  engine::RectTransform* track = handleSlideArea.get();
  return track ? track->rect().width : 0;
}

void ToggleSliderZM::PlaceHandle(float x) {
  if (engine::RectTransform* knob = handle.get()) knob->SetAnchoredPosition({x, 0});
}

float ToggleSliderZM::HandleShare() const {
  const float w = TrackWidth();
  engine::RectTransform* knob = handle.get();
  if (w <= 0 || !knob) return IsOn ? 1 : 0;
  // The knob's x runs from -w/2 to w/2. On a track 200 wide, x = -50 gives (-50 + 100) / 200 =
  // 0.25.
  return std::clamp((knob->anchoredPosition().x + w / 2) / w, 0.0f, 1.0f);
}

void ToggleSliderZM::ApplyLook(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (engine::Graphic* tint = handleColorGraphic.get()) {
    const engine::Color& a = handleOffColor;
    const engine::Color& b = handleOnColor;
    tint->color = {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  if (engine::Text* on = onText.get()) on->color.a = t;
  if (engine::Text* off = offText.get()) off->color.a = 1 - t;
}

void ToggleSliderZM::SetToggle(bool on, bool animate) {
  // Stored before the listener is called, so it can already read the new value from IsOn.
  IsOn = on;
  if (OnValueChanged) OnValueChanged(on);
  MoveHandle(animate);
}

void ToggleSliderZM::MoveHandle(bool animate) {
  engine::RectTransform* knob = handle.get();
  if (!animate || handleAnimSpeed <= 0 || !knob) {
    isHandleAnimating = false;
    if (knob) UIAnimationZM::DestroyAllAnimations(knob->gameObject());
    PlaceHandle(Target(IsOn));
    ApplyLook(IsOn ? 1 : 0);
    return;
  }
  UIAnimationZM* slide = UIAnimationZM::PositionX(knob, Target(IsOn), handleAnimSpeed);
  slide->style = UIAnimationZM::Style::EaseOut;
  // The slide lives on the knob's object, not on this one, so it may finish after the switch is
  // gone.
  engine::WeakRef<ToggleSliderZM> self = this;
  slide->OnAnimationFinished = [self](engine::GameObject*) {
    if (ToggleSliderZM* s = self.get()) {
      s->isHandleAnimating = false;
      s->ApplyLook(s->IsOn ? 1 : 0);
    }
  };
  isHandleAnimating = true;
  slide->Play();
}

// The look follows the knob while it slides.
void ToggleSliderZM::LateUpdate() {
  if (isHandleAnimating) ApplyLook(HandleShare());
}

void ToggleSliderZM::UpdatePointer(const engine::PointerEventData& data, bool released) {
  engine::RectTransform* track = handleSlideArea.get();
  engine::Vector2 local{0, 0};
  if (!track || !track->ScreenPointToLocalPoint(data.position, local)) return;
  const float half = TrackWidth() / 2;
  const float x = std::clamp(local.x, -half, half);
  if (!released && handleFollowsMouse) {
    // Removing the tween below runs no finish callback, so the flag has to be cleared by hand.
    // IsOn stays as it was until the release.
    isHandleAnimating = false;
    if (engine::RectTransform* knob = handle.get()) UIAnimationZM::DestroyAllAnimations(knob->gameObject());
    PlaceHandle(x);
    ApplyLook(HandleShare());
    return;
  }
  // The exact centre counts as off. When the knob does not follow the pointer, this also runs on
  // press and drag, so the value flips as soon as the pointer is past the middle.
  if (x > 0 && !IsOn)
    SetToggle(true, true);
  else if (x <= 0 && IsOn)
    SetToggle(false, true);
  else if (released && handleFollowsMouse)
    MoveHandle(true);  // let go on its own side: back to its place
}

void ToggleSliderZM::OnPointerDown(engine::PointerEventData& data) {
  isHandleMoving = true;
  UpdatePointer(data, false);
}

void ToggleSliderZM::OnDrag(engine::PointerEventData& data) { UpdatePointer(data, false); }

void ToggleSliderZM::OnPointerUp(engine::PointerEventData& data) {
  isHandleMoving = false;
  UpdatePointer(data, true);
}

}  // namespace game
