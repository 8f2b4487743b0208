#pragma once
// Fits the game camera to the board of the current sub-level. Least form: the fit for a
// layout without interface panels, the whole screen being free; the panels of the
// current orientation and the refit on turning the device come with the screens' own code.
#include "engine/core/component.h"
#include "engine/core/math.h"

struct CameraParameters {
  float size = 0;  // orthographic size
  engine::Vector2 position{0, 0};
};

class OrientationGameCameraHandle : public engine::Behaviour {
 public:
  // A fixed offset between the field and the camera.
  engine::Vector2 offsetFieldPosition{0, 0};

  // The fit for the current board: none (size 0) while there is no board.
  CameraParameters GetCameraParameters() const;
  // Added to a board's position to centre it in the free part of the screen.
  engine::Vector2 GetCenterOffset() const;

  // The smallest orthographic size a board is shown at.
  static constexpr float MIN_SIZE = 3;
};
