#pragma once
// The clock to the next bonus-room visit. Least form, to be completed with the timers.
#include "engine/core/component.h"

namespace game {

class Main;

class BonusRoomTimer : public engine::Behaviour {
 public:
  void Initialize(Main* m) { main = m; }
  void UpdateNextSeconds() {}

  engine::WeakRef<Main> main;
};

}  // namespace game
