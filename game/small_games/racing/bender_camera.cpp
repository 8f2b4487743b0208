/*
 * Gives the camera a wider projection just before culling and resets it before rendering, so more
 * objects are collected while the picture stays the same.
 */
#include "game/small_games/racing/bender_camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace game {

engine::Matrix4x4 BenderCamera::CullingProjection(float aspect, float fieldOfView, float extraCullHeight,
                                                  float nearPlane, float farPlane) {
  const float f = glm::radians(fieldOfView);
  const float wide = f * (1 + extraCullHeight);
  // Half the width is aspect * tan(field / 2), so the aspect must shrink as the field grows: 60
  // degrees with 0.3 extra becomes 78, and the aspect is scaled by 0.577 / 0.810, about 0.71.
  const float wideAspect = aspect * std::tan(f / 2) / std::tan(wide / 2);
  return glm::perspectiveLH_NO(wide, wideAspect, nearPlane, farPlane);
}

void BenderCamera::Start() {
  if (!_camera) _camera = GetComponent<engine::Camera>();
  engine::Camera* camera = _camera.get();
  if (!camera) return;
  pre_cull_ = camera->onPreCull().Add([this](engine::Camera& c) {
    c.SetProjectionMatrix(
        CullingProjection(c.aspect(), c.fieldOfView, extraCullHeight, c.nearClipPlane, c.farClipPlane));
  });
  pre_render_ = camera->onPreRender().Add([](engine::Camera& c) { c.ResetProjectionMatrix(); });
}

}  // namespace game
