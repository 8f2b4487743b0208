#pragma once
// Removes its own object `lifetime` seconds after its first frame (the hoop's effect).
#include "engine/core/component.h"

namespace game::basketball {

class DestroyParticles : public engine::Behaviour {
 public:
  float lifetime = 1;  // seconds

  void Start() override;
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DestroyParticles>(*this); }
};

}  // namespace game::basketball
