#pragma once
// The diaper-room baby's voice, played by animation events of its clips.
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace game {

class EventsBabyInDiaperRoom : public engine::Behaviour {
 public:
  static constexpr const char* EVENT_TRY_TO_STAND = "StartAudioTryToStand";
  static constexpr const char* EVENT_STEP_FUN = "StartAudioStepFun";
  static constexpr const char* EVENT_STOP = "StopAudio";

  void StartAudioTryToStand() { PlayOneAudio(audioTryToStand); }
  void StartAudioStepFun() { PlayOneAudio(audioStepFun); }
  void PlayOneAudio(std::shared_ptr<const engine::AudioClip> clip);
  // Stops the voice and puts its pitch back to 1.
  void StopAudio();

  // Its functions answer the events of the animator on its object.
  void Awake() override;

  std::shared_ptr<const engine::AudioClip> audioTryToStand;
  std::shared_ptr<const engine::AudioClip> audioStepFun;
  engine::WeakRef<engine::AudioSource> audioSourceCharacter;
};

}  // namespace game
