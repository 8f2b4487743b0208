#pragma once
// The map's camera: one finger drags the map, which glides on a moment after the finger
// lifts; the view never leaves the map's rectangle. On a screen wider than tall it shows
// the map as large as the same screen held upright does.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"

class MapCameraM3 : public engine::Behaviour {
 public:
  // The inertia's decay per second: the glide loses this share of its speed over 1/10 s.
  static constexpr float DECAY = 10;
  // Screen pixels of the last step to world translation of the glide.
  static constexpr float GLIDE_DIVISOR = 30;

  engine::WeakRef<engine::Camera> Camera;
  // The map's rectangle in world units.
  engine::Vector2 boundsMin{-3, -6}, boundsMax{3, 6};
  engine::Vector2 deltaV{0, 0};
  bool touched = false;

  void SetPosition(float x, float y);
  engine::Vector2 ApplyBounds(float x, float y) const;
  void MoveCamera(engine::Vector2 previous, engine::Vector2 current);
  // The glide after `deltaTime` seconds: frame-rate steady, and never reversing even on a
  // long frame.
  static engine::Vector2 Decay(engine::Vector2 velocity, float deltaTime);
  // The orthographic size for a w x h screen, given the one of an upright screen: in
  // landscape the view spans along the width what the upright one spans along the height.
  static float ViewSize(float upright, int w, int h);

  void Update() override;
  void LateUpdate() override;

 private:
  engine::Vector2 _prevPosition{0, 0}, firstV{0, 0};
  float currentTime = 0;
  // The size the board last gave the camera for the map, and the one set from it.
  float uprightSize_ = 0, appliedSize_ = 0;
  void FitView();
};
