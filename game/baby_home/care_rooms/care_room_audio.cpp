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

void PlayDrawn(engine::AudioSource* source, const std::vector<AudioManagerKidsRoom::Clip>& clips) {
  if (!source || clips.empty()) return;
  source->clip = clips[engine::Random::Pick(clips.size())];
  source->Play();
}

}  // namespace

void AudioManagerKidsRoom::PlayAudioClick() { Play(audioClick); }
void AudioManagerKidsRoom::PlayAudioFormX() { Play(audioFormX); }

void AudioManagerKidsRoom::PlayAudioStepsUpright() {
  if (!audioSteps) return;
  audioSteps->pitch = 0.7f;
  audioSteps->Play();
}

void AudioManagerKidsRoom::PlayAudioStepsSitted() {
  if (!audioSteps) return;
  audioSteps->pitch = 1;
  audioSteps->Play();
}

void AudioManagerKidsRoom::StopAudioSteps() { Stop(audioSteps); }
void AudioManagerKidsRoom::PlayAudioClickToy() { Play(audioClickToy); }

void AudioManagerKidsRoom::PlayAudioSlideDown() {
  if (audioSlideDown && audioClipBabySlideDown) audioSlideDown->PlayOneShot(audioClipBabySlideDown);
}

void AudioManagerKidsRoom::PlayAudioSlideDownBabyFun() {
  if (audioSlideDown && audioClipBabySlideFun) audioSlideDown->PlayOneShot(audioClipBabySlideFun);
}

void AudioManagerKidsRoom::PlayAudioCarousel() { Play(audioCarousel); }
void AudioManagerKidsRoom::PlayAudioToyFun() { PlayDrawn(audioToyFun, audioClipToyFuns); }
void AudioManagerKidsRoom::PlayAudioSwing() { PlayDrawn(audioSwing, audioClipSwing); }
void AudioManagerKidsRoom::StopAudioSwing() { Stop(audioSwing); }
void AudioManagerKidsRoom::StopAudioCarousel() { Stop(audioCarousel); }

void AudioManagerStroller::PlayAudioClick() { Play(audioClick); }
void AudioManagerStroller::PlayAudioFormX() { Play(audioFormX); }

void AudioManagerStroller::PlayAudioStrollerMove() {
  if (audioStrollerMove && !audioStrollerMove->isPlaying()) audioStrollerMove->Play();
}

void AudioManagerStroller::StopAudioStrollerMove() { Stop(audioStrollerMove); }

}  // namespace game
