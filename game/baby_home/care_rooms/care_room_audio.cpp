/*
 * Turns each named sound request into a call on one audio source, with file-local helpers that
 * skip an absent source. A source that serves several sounds is set up just before it plays: the
 * steps source gets its pitch, the toy and swing sources a randomly drawn clip.
 */
#include "game/baby_home/care_rooms/care_room_audio.h"

#include "engine/time/random.h"

namespace game {
namespace {

void Play(engine::AudioSource* source) {
  if (source) source->Play();
}

void Stop(engine::AudioSource* source) {
  if (source) source->Stop();
}

// The empty test must come before the draw, since an empty list has no index to pick.
void PlayDrawn(engine::AudioSource* source, const std::vector<AudioManagerKidsRoom::Clip>& clips) {
  if (!source || clips.empty()) return;
  source->clip = clips[engine::Random::Pick(clips.size())];
  source->Play();
}

}  // namespace

void AudioManagerKidsRoom::PlayAudioClick() { Play(audioClick.get()); }
void AudioManagerKidsRoom::PlayAudioFormX() { Play(audioFormX.get()); }

void AudioManagerKidsRoom::PlayAudioStepsUpright() {
  if (!audioSteps) return;
  // Both step sounds share one source, so each sets its own pitch; otherwise the previous caller's
  // would carry over.
  audioSteps->pitch = 0.7f;
  audioSteps->Play();
}

void AudioManagerKidsRoom::PlayAudioStepsSitted() {
  if (!audioSteps) return;
  audioSteps->pitch = 1;
  audioSteps->Play();
}

void AudioManagerKidsRoom::StopAudioSteps() { Stop(audioSteps.get()); }
void AudioManagerKidsRoom::PlayAudioClickToy() { Play(audioClickToy.get()); }

void AudioManagerKidsRoom::PlayAudioSlideDown() {
  if (audioSlideDown && audioClipBabySlideDown) audioSlideDown->PlayOneShot(audioClipBabySlideDown);
}

void AudioManagerKidsRoom::PlayAudioSlideDownBabyFun() {
  if (audioSlideDown && audioClipBabySlideFun) audioSlideDown->PlayOneShot(audioClipBabySlideFun);
}

void AudioManagerKidsRoom::PlayAudioCarousel() { Play(audioCarousel.get()); }
void AudioManagerKidsRoom::PlayAudioToyFun() { PlayDrawn(audioToyFun.get(), audioClipToyFuns); }
void AudioManagerKidsRoom::PlayAudioSwing() { PlayDrawn(audioSwing.get(), audioClipSwing); }
void AudioManagerKidsRoom::StopAudioSwing() { Stop(audioSwing.get()); }
void AudioManagerKidsRoom::StopAudioCarousel() { Stop(audioCarousel.get()); }

void AudioManagerStroller::PlayAudioClick() { Play(audioClick.get()); }
void AudioManagerStroller::PlayAudioFormX() { Play(audioFormX.get()); }

void AudioManagerStroller::PlayAudioStrollerMove() {
  // The isPlaying test lets a caller repeat this throughout a move without asking the loop to
  // start again.
  if (audioStrollerMove && !audioStrollerMove->isPlaying()) audioStrollerMove->Play();
}

void AudioManagerStroller::StopAudioStrollerMove() { Stop(audioStrollerMove.get()); }

}  // namespace game
