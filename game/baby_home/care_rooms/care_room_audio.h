#pragma once
// The care rooms' sound lists: controls, steps, toys and the baby's fun in the kids room, the
// stroller's move loop in the bonus room. Sources and clips are set in the scene; a missing
// one plays nothing.
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace game {

class AudioManagerKidsRoom : public engine::Behaviour {
 public:
  using Source = engine::WeakRef<engine::AudioSource>;
  using Clip = std::shared_ptr<const engine::AudioClip>;

  void PlayAudioClick();
  void PlayAudioFormX();
  // Walking upright sounds slower (pitch 0.7) than crawling (pitch 1).
  void PlayAudioStepsUpright();
  void PlayAudioStepsSitted();
  void StopAudioSteps();
  void PlayAudioClickToy();
  // One-shots over whatever the slide source plays.
  void PlayAudioSlideDown();
  void PlayAudioSlideDownBabyFun();
  void PlayAudioCarousel();
  // A clip drawn from audioClipToyFuns.
  void PlayAudioToyFun();
  // A clip drawn from audioClipSwing.
  void PlayAudioSwing();
  void StopAudioSwing();
  void StopAudioCarousel();

  Source audioClick, audioFormX, audioSteps, audioClickToy, audioSlideDown, audioCarousel, audioToyFun, audioSwing;
  std::vector<Clip> audioClipToyFuns;
  std::vector<Clip> audioClipSwing;
  Clip audioClipBabySlideDown;
  Clip audioClipBabySlideFun;
};

class AudioManagerStroller : public engine::Behaviour {
 public:
  void PlayAudioClick();
  void PlayAudioFormX();
  // The stroller's move loop; a call while it plays leaves it playing on.
  void PlayAudioStrollerMove();
  void StopAudioStrollerMove();

  engine::WeakRef<engine::AudioSource> audioClick, audioFormX, audioStrollerMove;
};

}  // namespace game
