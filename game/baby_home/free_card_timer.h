#pragma once
// The clock to the next free card. Least form, to be completed with the free card.
#include "engine/core/component.h"

namespace game {

class Main;

class FreeCardTimer : public engine::Behaviour {
 public:
  void Initialize(Main* m) { main = m; }
  void UpdateNextDay() {}

  engine::WeakRef<Main> main;
};

}  // namespace game
