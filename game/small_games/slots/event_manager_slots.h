#pragma once
// The slot machine's two-step button dispatcher, on the machine's root: the close control
// asks for an interstitial at the click, and both controls act after their "Click"
// animation.
#include "engine/core/object.h"
#include "game/shared/button_dispatcher.h"

namespace game {

class SlotSymbolsMovement;

class EventManagerSlots : public ButtonDispatcher {
 public:
  static constexpr float INTERSTITIAL_DELAY = 1.0f;

  EventManagerSlots();
  void Initialize(SlotSymbolsMovement* machine);

  engine::WeakRef<SlotSymbolsMovement> main;
};

}  // namespace game
