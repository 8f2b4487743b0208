#pragma once
// Lets a camera rise and sink slowly about where it started, as if breathing.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class CameraBreatheEffect : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  engine::Vector3 startPos{0, 0, 0};
  // Units up and down.
  float amplitude = 10;
  // Seconds per radian of the sine.
  float period = 5;
};

}  // namespace game
