#pragma once
// Small decorations of the hub that run by themselves once placed: the photo's white flash,
// a floating sleep letter, sparkles that start out of step, turning rays, and a node whose
// only free turn is about z. (The props' shadows are smart_shadow.h.)
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"

namespace game {

// A full-screen flash: to white in 0.5 s, then to `alpha2` in the next 0.5 s, then hidden.
class WhitePano : public engine::Behaviour {
 public:
  static constexpr float TOTAL_TIME = 0.5f;
  static constexpr float MAX_TIME = 1.0f;

  void Fade();

  engine::WeakRef<engine::Image> background;
  engine::Color alpha = engine::Color::Rgb(255, 255, 255, 0);
  engine::Color alpha2 = engine::Color::Rgb(255, 255, 255, 0);
  bool fadeIn = true;

 private:
  engine::Routine ITransition();
};

// A letter that floats up and away, shrinks after 1.5 s and is gone after 3 s.
class Z : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  float timer = 0;
  float xPosition = 0, yPosition = 0, zRotatiton = 0;
  float increaseXPosition = 0, increaseYPosition = 0, increaseZRotation = 0;
};

// Sparkles that each play at their own speed, size and turn.
class Sparks : public engine::Behaviour {
 public:
  static constexpr float ANIM_SPEED_MIN = 0.79f, ANIM_SPEED_MAX = 1.99f;
  static constexpr float SCALE_MIN = 0.33f, SCALE_MAX = 1.19f;
  static constexpr float ROTATION_MIN = 1, ROTATION_MAX = 360;
  static constexpr float ZERO = 0;

  void Start() override;

  std::vector<engine::WeakRef<engine::Animator>> animatorsSparks;
};

// Turns its node about its own z, `speed` degrees a second, counter-clockwise when `left`.
class RaysRotation : public engine::Behaviour {
 public:
  void Update() override;

  float speed = 1.5f;
  bool left = false;
};

// Holds its node where it started, turning only about z.
class TransformConstrain : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  engine::Vector3 defaultPos{0, 0, 0};
  engine::Vector3 defaultAngles{0, 0, 0};
};

}  // namespace game
