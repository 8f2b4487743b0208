#pragma once
// A stroller wheel: turns about its own right axis while the stroller drives.
#include "engine/core/component.h"

namespace game {

class TireRotation : public engine::Behaviour {
 public:
  // Degrees per second.
  static constexpr float SPEED = 100;

  void Update() override;

  bool IsStollerStarted = false;
};

}  // namespace game
