#pragma once
// One-shot interface sounds of the whole app, on "Audio_Player".
#include "engine/core/component.h"

namespace game {

class AudioPlayer : public engine::Behaviour {
 public:
  void PlayAudioClick() {}
  void PlayAudioFormX() {}
  void PlayAudioCamera() {}
  void PlayAudioCardFlip() {}
  void PlayAudioExplosionStars() {}
  void PlayAudioFullScreenReward() {}
};

}  // namespace game
