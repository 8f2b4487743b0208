#pragma once
// The runner's own sounds, on "Audio_Player_Snake": a block hit and a food pick-up.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game::runner {

class AudioPlayerSnake : public engine::Behaviour {
 public:
  static constexpr const char* AUDIO_PLAYER_SNAKE = "Audio_Player_Snake";

  engine::WeakRef<engine::AudioSource> audioSource;
  std::shared_ptr<const engine::AudioClip> audioHitBlock, audioPickFood;

  void PlayAudioHitBlock() { PlayOnce(audioHitBlock); }
  void PlayAudioPickFood() { PlayOnce(audioPickFood); }

 private:
  void PlayOnce(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (audioSource) audioSource->PlayOneShot(clip);
  }
};

}  // namespace game::runner
