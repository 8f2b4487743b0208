#pragma once
// A control that acts on a click: a press and a release on it.
#include <memory>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  // Raised with the button's object on each click while the button is interactable.
  ResetOnCopy<Event<GameObject*>> onClick;

  void OnPointerClick(PointerEventData& data) override;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }
};

}  // namespace engine
