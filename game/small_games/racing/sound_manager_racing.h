#pragma once
// Racing music and effects with their two stored switches, and a cap on how many plays
// of one sound run at once.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/runtime_value.h"
#include "engine/routine/routine.h"

namespace game::Kestrum {

struct SoundRacing {
  std::shared_ptr<const engine::AudioClip> clip;
  int simultaneousPlayCount = 0;
};

enum class PlayingState { Playing = 0, Paused = 1, Stopped = 2 };

class SoundManagerRacing : public engine::Behaviour {
 public:
  static constexpr const char* MUSIC_PREF_KEY = "MusicPreference";
  static constexpr const char* SOUND_PREF_KEY = "SoundPreference";
  static constexpr int MUSIC_ON = 1;
  static constexpr int MUSIC_OFF = 0;
  static constexpr int SOUND_ON = 1;
  static constexpr int SOUND_OFF = 0;

  static inline engine::RuntimeRef<SoundManagerRacing> Instance;
  static inline engine::RuntimeValue<engine::Event<bool>> MusicStatusChanged;
  static inline engine::RuntimeValue<engine::Event<bool>> SoundStatusChanged;

  int maxSimultaneousSounds = 7;
  SoundRacing background, button, coin, gameOver, tick, rewarded, unlock, hitCar, hitGold;
  engine::WeakRef<engine::AudioSource> bgmSource, sfxSource, specialSfxSource;
  PlayingState musicState = PlayingState::Stopped;

  void Awake() override;
  void Start() override;

  bool IsMusicOff() const;
  bool IsSoundOff() const;
  void SetMusicOn(bool isOn);
  void SetSoundOn(bool isOn);
  void ToggleMusic();
  void ToggleSound();

  void PlayMusic(SoundRacing& music, bool loop = true);
  void PauseMusic();
  void ResumeMusic();
  void StopMusic();

  void PlaySound(SoundRacing& sound, bool isSpecialSound = false, bool autoScaleVolume = true,
                 float maxVolumeScale = 1);
  // The record must outlive the routine: every record is a member of this service.
  engine::Routine CRPlaySound(SoundRacing* sound, bool isSpecialSound, bool autoScaleVolume, float maxVolumeScale);

 private:
  bool duplicate_ = false;
};

// Plays one of the sound service's records (&SoundManagerRacing::tick), when there is one.
void PlayRacingSound(SoundRacing SoundManagerRacing::*sound);
// Plays the button click through the sound service, when there is one.
void ButtonClickSound();

}  // namespace game::Kestrum
