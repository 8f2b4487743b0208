#pragma once
// The floor's trigger: a ball that lands without having scored is a miss; a scored ball
// is let through the floor.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/runtime_value.h"
#include "engine/physics/contact_listeners.h"

namespace game::basketball {

class TriggerGameOver : public engine::Behaviour, public engine::ITriggerListener {
 public:
  static inline engine::RuntimeValue<engine::Event<>> OnBallMissed;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game::basketball
