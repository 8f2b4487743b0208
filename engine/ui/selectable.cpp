/*
 * Derives a control's tint from its interactable and pressed state and writes it to the target
 * graphic. Pointer and lifecycle calls update the state and then apply the tint; LateUpdate
 * applies it again, which picks up changes to public fields or canvas groups.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clone_remap.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && groups_.AllowsInteraction(gameObject()); }

RectTransform* Selectable::rectTransform() const { return AsRectTransform(transform()); }

void Selectable::Select() { EventSystem::SetSelectedGameObject(gameObject()); }

void Selectable::OnPointerDown(PointerEventData&) {
  // Recorded even when the control may not act; ApplyTransition lets the disabled colour win over
  // the pressed one.
  pressed_ = true;
  if (IsInteractable()) Select();
  ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyTransition();
}

void Selectable::Awake() {
  targetGraphic = RemapIntoCopy(targetGraphic, copiedFrom(), gameObject());
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTransition(); }

void Selectable::OnDisable() {
  // Cleared before the tint is applied, so the graphic does not keep the pressed colour.
  pressed_ = false;
  ApplyTransition();
}

void Selectable::LateUpdate() { ApplyTransition(); }

void Selectable::ApplyTransition() {
  // A graphic added after the control still becomes its target.
  if (!targetGraphic && graphic_lookup_version_ != GameObject::hierarchyVersion()) {
    graphic_lookup_version_ = GameObject::hierarchyVersion();
    targetGraphic = GetComponent<Graphic>();
  }
  Graphic* g = targetGraphic.get();
  if (!g || transition != Transition::ColorTint) return;
  Color c = !IsInteractable() ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor;
  c = c * colors.colorMultiplier;
  // A multiplier above 1 can brighten a colour, but each channel stops at 1: 0.8 times 1.5 is
  // stored as 1.
  g->transitionTint = {std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), std::min(c.a, 1.0f)};
}

}  // namespace engine
