#pragma once
// Keeps a ball's shadow under the ball, just above the ground.
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace game {

class BallShadowStroller : public engine::Behaviour {
 public:
  BallShadowStroller();
  void Start() override { Follow(); }
  void Update() override { Follow(); }

  engine::WeakRef<engine::Transform> ballTransform;
  engine::Vector3 shadowPosition{0, 0, 0};

 protected:
  // Units above the floor.
  explicit BallShadowStroller(float height) : height_(height) {}

 private:
  void Follow();

  float height_;
};

}  // namespace game
