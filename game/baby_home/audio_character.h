#pragma once
// The baby's voice: one audio source for its clips (bath, sleep, crying, laugh, eating) and
// a chain of random play sounds that follow one another until stopped.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "game/shared/action_timer.h"

namespace game {

class AudioCharacter : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  void Update() override;

  // Looping clips.
  void PlayAudioBathroom() { PlayLooping(audioBathroom); }
  void PlayAudioSleeping() { PlayLooping(audioSleeping); }
  void PlayAudioCrying() { PlayLooping(audioCrying); }
  void PlayAudioEat() { PlayLooping(audioEat); }
  // Once, after 0.15 s.
  void PlayAudioLaugh();
  // Random play sounds, one after another.
  void PlayAudioFun();
  void StopAudio();

  engine::WeakRef<engine::AudioSource> audioSource;
  Clip audioBathroom, audioSleeping, audioCrying, audioLaugh, audioEat;
  std::vector<Clip> audioArrayFun;
  ActionTimer timerFun;
  bool isAudioFun = false;

 private:
  void PlayLooping(const Clip& clip);
  void PlayRandomFun();
};

}  // namespace game
