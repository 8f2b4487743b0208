/*
 * Turns a pointer click into onClick while enabled and interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Raise(gameObject());
}

}  // namespace engine
