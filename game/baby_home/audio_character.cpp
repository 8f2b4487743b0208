/*
 * Plays everything through a single source, so a new clip takes the place of the last. The random
 * sounds form a chain: each one sets a timer for its own length, and Update moves that timer on.
 */
#include "game/baby_home/audio_character.h"

#include "engine/time/random.h"
#include "engine/time/time.h"

namespace game {

void AudioCharacter::Update() { timerFun.Update(engine::Time::deltaTime()); }

void AudioCharacter::PlayLooping(const Clip& clip) {
  if (!audioSource) return;
  audioSource->clip = clip;
  audioSource->loop = true;
  audioSource->Play();
}

void AudioCharacter::PlayAudioLaugh() {
  if (!audioSource) return;
  audioSource->clip = audioLaugh;
  audioSource->loop = false;
  audioSource->PlayDelayed(0.15f);
}

void AudioCharacter::PlayAudioFun() {
  if (audioSource) audioSource->loop = false;
  isAudioFun = true;
  PlayRandomFun();
}

void AudioCharacter::PlayRandomFun() {
  // After StopAudio has cleared the flag, a timer still running ends here and the chain stops.
  if (!isAudioFun || audioArrayFun.empty() || !audioSource) return;
  const Clip& clip = audioArrayFun[engine::Random::Pick(audioArrayFun.size())];
  // An empty clip counts as one second, so the chain still reaches its next draw.
  timerFun.Run([this] { PlayRandomFun(); }, nullptr, clip ? clip->length() : 1.0f);
  audioSource->clip = clip;
  audioSource->Play();
}

void AudioCharacter::StopAudio() {
  if (audioSource) audioSource->Stop();
  isAudioFun = false;
}

}  // namespace game
