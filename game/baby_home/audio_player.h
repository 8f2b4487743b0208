#pragma once
// One-shot interface sounds of the whole app, on "Audio_Player": each plays its clip once
// on the audio source, over whatever plays. A clip the scene could not load plays nothing.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace game {

class AudioPlayer : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  void PlayAudioClick() { PlayOnce(audioClick); }
  void PlayAudioFormX() { PlayOnce(audioFormX); }
  void PlayAudioCamera() { PlayOnce(audioCamera); }
  void PlayAudioCardFlip() { PlayOnce(audioCardFlip); }
  void PlayAudioExplosionStars() { PlayOnce(audioExplosionStars); }
  void PlayAudioFullScreenReward() { PlayOnce(audioFullScreenReward); }

  engine::WeakRef<engine::AudioSource> audioSource;
  Clip audioClick, audioFormX, audioCamera, audioCardFlip, audioExplosionStars, audioFullScreenReward;

 private:
  void PlayOnce(const Clip& clip) {
    if (audioSource) audioSource->PlayOneShot(clip);
  }
};

}  // namespace game
