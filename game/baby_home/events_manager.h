#pragma once
// The hub's two-step button dispatcher, on "Class_Object".
#include "engine/core/component.h"

namespace game {

class Main;

class EventsManager : public engine::Behaviour {
 public:
  void Awake() override;

  engine::WeakRef<Main> main;
};

}  // namespace game
