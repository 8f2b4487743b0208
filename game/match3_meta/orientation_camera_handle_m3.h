#pragma once
// Gives a camera a view of a fixed width with each announced orientation.
#include "engine/core/component.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/subscription.h"
#include "engine/render/camera.h"
#include "game/match3_meta/orientation_listener_m3.h"

class OrientationCameraHandleM3 : public engine::Behaviour {
 public:
  static constexpr float VIEW_WIDTH = 15;  // world units

  engine::WeakRef<engine::Camera> mainCamera;

  // The orthographic size that shows VIEW_WIDTH units across a w x h screen; 0 without one.
  static float SizeFor(int w, int h);

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ResetOnCopy<engine::Subscription> changed_;
};
