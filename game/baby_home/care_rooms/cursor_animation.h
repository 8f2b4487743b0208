#pragma once
// A tap mark: shrinks from full size to nothing in 1 / SPEED seconds, then removes itself.
#include <memory>

#include "engine/core/component.h"

namespace game {

class CursorAnimation : public engine::Behaviour {
 public:
  void Update() override;
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CursorAnimation>(*this); }

  float timer = 0;
  float scaleValue = 1;
  // Per second.
  float SPEED = 1.5f;
};

}  // namespace game
