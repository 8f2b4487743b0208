#pragma once
// The sleep letters a child sees over the sleeping baby: while the baby's sleep particles
// emit, a letter rises from where they are every `period` seconds and floats away (Z).
#include "engine/core/component.h"
#include "engine/render/particle_system.h"

namespace game {

class SleepLetters : public engine::Behaviour {
 public:
  static constexpr const char* PICTURE = "💤";
  static constexpr float LETTER_SIZE = 150;

  void Update() override;

  // The sleep particles: where the letters start, and whether they come.
  engine::WeakRef<engine::ParticleSystem> zZzz;
  float period = 1.0f;

 private:
  void Spawn();

  float timer_ = 0;
};

}  // namespace game
