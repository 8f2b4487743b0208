#pragma once
// The bonus room's two-step dispatcher: every control clicks, then acts once its "Click"
// animation has played.
#include "game/shared/button_dispatcher.h"

namespace game {

class MainStrollerRoom;

class EventManagerStoller : public ButtonDispatcher {
 public:
  void Initialize(MainStrollerRoom* root);

  engine::WeakRef<MainStrollerRoom> main;
};

}  // namespace game
