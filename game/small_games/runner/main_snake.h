#pragma once
// The runner scene's root: finds the hub (if there is one) and wires its dispatcher.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {
class Main;
}

namespace game::runner {

class EventManagerSnake;

class MainSnake : public engine::Behaviour {
 public:
  engine::WeakRef<EventManagerSnake> eventManager;
  engine::WeakRef<Main> main;
  bool isEnabledAlready = false;

  void OnEnable() override;
};

}  // namespace game::runner
