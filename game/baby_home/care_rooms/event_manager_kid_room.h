#pragma once
// The kids room's two-step dispatcher. The toy, posture and style controls act on the
// click itself, each with its own sound; the style lists' buttons and every other control
// click, then act once their "Click" animation has played.
#include "game/shared/button_dispatcher.h"

namespace game {

class MainKidsRoom;
class KidsRoomToy;

class EventManagerKidRoom : public ButtonDispatcher {
 public:
  void Initialize(MainKidsRoom* root);

  engine::WeakRef<MainKidsRoom> main;

 private:
  void TouchToy(KidsRoomToy* toy);
};

}  // namespace game
