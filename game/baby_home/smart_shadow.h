#pragma once
// A prop's shadow: it grows to full size while the prop is near its rest place and shrinks
// away while the prop is carried off.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class SmartShadow : public engine::Behaviour {
 public:
  static constexpr float processingDistance = 0.3f;
  static constexpr float speed = 16;

  void Update() override;

  engine::WeakRef<engine::Transform> target;
  engine::Vector3 maxScale{0.52f, 0.52f, 0.52f};
};

}  // namespace game
