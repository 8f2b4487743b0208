#pragma once
// The ring's solid collider: marks a ball that touches it, so its score counts 1.
#include "engine/core/component.h"
#include "engine/physics/contact_listeners.h"

namespace game::basketball {

class CheckBallHit : public engine::Behaviour, public engine::ICollisionListener {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game::basketball
