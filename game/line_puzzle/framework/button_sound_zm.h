#pragma once
// Gives its object's button a click sound from the sound table.
#include <string>

#include "engine/core/component.h"

namespace game {

class ButtonSoundZM : public engine::Behaviour {
 public:
  std::string soundId;

  void PlaySound();
  void Awake() override;
};

}  // namespace game
