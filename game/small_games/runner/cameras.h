#pragma once
// The runner's two camera behaviours: following the head 5 units below the view's centre,
// and keeping the visible width with side walls just outside it.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/camera.h"

namespace game::runner {

class CameraFollowController : public engine::Behaviour {
 public:
  // Seconds.
  float smoothTime = 0.5f;
  float offset = 0;
  float currentVelocity = 0;

  void Start() override;
  void FixedUpdate() override;
};

class CameraAdaptSizeToKeepSameWidth : public engine::Behaviour {
 public:
  static constexpr float WALL_WIDTH = 1;

  engine::WeakRef<engine::Camera> cameraComponent;
  // World units.
  float width = 10.8f;
  engine::WeakRef<engine::BoxCollider> LeftBoxCollider, RightBoxCollider;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game::runner
