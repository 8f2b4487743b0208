#pragma once
// A toy's trigger: the baby walking in is seated in the toy its name gives; walking out
// brings the room's particles back a little later.
#include "engine/core/component.h"
#include "engine/physics/contact_listeners.h"

namespace game {

class ToyTriggerEnter : public engine::Behaviour, public engine::ITriggerListener {
 public:
  // The toy named by a trigger, -1 for any other name.
  static int ToyOfTrigger(const std::string& triggerName);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
