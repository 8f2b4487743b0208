#pragma once
// A toy's reward coin turning about its own up axis while its animation carries it off.
#include <memory>

#include "engine/core/component.h"

namespace game {

class CoinRewardRotation : public engine::Behaviour {
 public:
  void Update() override;
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CoinRewardRotation>(*this); }

  // Degrees per second.
  float speed = 350;
};

}  // namespace game
