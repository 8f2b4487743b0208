#pragma once
// Widens a camera's culling volume so that what a bending road shader brings into the
// picture from beyond its top edge is still drawn; the picture keeps its own projection.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/subscription.h"
#include "engine/render/camera.h"

namespace game {

class BenderCamera : public engine::Behaviour {
 public:
  // Extra share of the vertical field of view used for culling.
  float extraCullHeight = 0.3f;
  // Empty: the camera on this object.
  engine::WeakRef<engine::Camera> _camera;

  void Start() override;

  // The culling projection for a camera of this aspect and vertical field of view
  // (degrees): a field of view larger by extraCullHeight, with an aspect that keeps the
  // horizontal extent.
  static engine::Matrix4x4 CullingProjection(float aspect, float fieldOfView, float extraCullHeight, float nearPlane,
                                            float farPlane);

 private:
  engine::ResetOnCopy<engine::Subscription> pre_cull_, pre_render_;
};

}  // namespace game
