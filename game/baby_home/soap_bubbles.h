#pragma once
// One foam bubble: grows quickly to a random size, keeps growing toward it until timeOut,
// then shrinks slowly and removes itself.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class SoapBubbles : public engine::Behaviour {
 public:
  void Initialize();
  void Update() override;
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SoapBubbles>(*this); }

  float timer = 0;
  // Seconds.
  float timeOut = 1.1f;
  float speedMax = 8;
  float speedDestroy = 0.3f;
  float offset = 0.005f;
  float minScale = 0.12f;
  float maxScale = 0.21f;
  engine::Vector3 max{0, 0, 0};
};

}  // namespace game
