#pragma once
// Fits the game camera to the board in play between the panels of the current layout
// (top and bottom in portrait, left and right in landscape), and fits it again, with a
// short zoom, when the device turns during a level.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/runtime_value.h"
#include "engine/render/camera.h"
#include "engine/routine/routine.h"
#include "game/match3_meta/orientation_listener_m3.h"

class OrientationActivatorM3;

struct CameraParameters {
  float size = 0;  // orthographic size
  engine::Vector2 position{0, 0};
};

// What the fit is worked out from: screen pixels, origin at the bottom left.
struct CameraFitInput {
  OrientationM3 orientation = OrientationM3::Unknown;
  engine::Rect field{0, 0, 0, 0};  // world units
  engine::Vector2 fieldPosition{0, 0};
  float screenWidth = 0, screenHeight = 0;
  // The first (top or left) and last (bottom or right) panel; none when the layout has
  // none, and then the whole screen is free.
  std::optional<engine::Rect> first, last;
  engine::Vector2 offsetFieldPosition{0, 0};
};

class OrientationGameCameraHandle : public engine::Behaviour {
 public:
  static inline engine::RuntimeValue<OrientationM3> currentOrientation{OrientationM3::Unknown};
  // The smallest orthographic size a board is shown at.
  static constexpr float MIN_SIZE = 3;
  static constexpr double REFIT_DELAY = 0.3;
  static constexpr float ZOOM_SPEED = 10;  // a zoom takes 1 / ZOOM_SPEED seconds

  engine::WeakRef<engine::Camera> mainCamera;
  engine::WeakRef<OrientationActivatorM3> orientationActivator;
  // A fixed offset between the field and the camera.
  engine::Vector2 offsetFieldPosition{0, 0};
  bool levelLoaded = false;
  OrientationM3 previousOrientation = OrientationM3::Unknown;

  // The fit for the current board: none (size 0) while there is no board.
  CameraParameters GetCameraParameters() const;
  // Added to a board's position to centre it in the free band of the screen.
  engine::Vector2 GetCenterOffset() const;
  // The fit as arithmetic, for any field, screen and panels.
  static CameraParameters Fit(const CameraFitInput& in);

  void OnOrientationChanged(OrientationM3 orientation);

  void OnEnable() override;
  void OnDisable() override;

 private:
  CameraFitInput Input() const;
  engine::Routine Refit();
  engine::Routine SmoothZooming(float size);
  float latestSize = 0;
  engine::RoutineHandle refit_, zoom_;
  engine::ResetOnCopy<engine::Subscription> changed_, tutorial_, loaded_, sublevel_;
};
