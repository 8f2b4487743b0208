#pragma once
// The diaper room's two-step dispatcher: every control plays the root's click sound, then
// acts once its "Click" animation has played. Closing a dialog here makes no sound.
#include "game/shared/button_dispatcher.h"

namespace game {

class MainDR;

class EventsManagerDR : public ButtonDispatcher {
 public:
  void Initialize(MainDR* root);

  engine::WeakRef<MainDR> main;
};

}  // namespace game
