#pragma once
// The switch knob's own drag callbacks, all empty: the switch's track takes the drag.
// Used by nothing in the app.
#include "engine/core/component.h"
#include "engine/ui/pointer_handler.h"

namespace game {

class ToggleSliderHandleZM : public engine::Behaviour, public engine::IPointerHandler {
 public:
  void OnBeginDrag(engine::PointerEventData&) override {}
  void OnDrag(engine::PointerEventData&) override {}
  void OnEndDrag(engine::PointerEventData&) override {}
};

}  // namespace game
