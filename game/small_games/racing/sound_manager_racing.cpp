/*
 * Plays the racing game's music and effects and keeps their on and off switches in the
 * preferences. A switch acts through the mute flag of the audio sources, while musicState
 * separately tracks whether music is playing, paused or stopped; ToggleMusic changes both. Other
 * code plays effects through PlayRacingSound, which does nothing when there is no manager.
 */
#include "game/small_games/racing/sound_manager_racing.h"

#include "engine/prefs/prefs.h"
#include "game/small_games/racing/app_instance_racing.h"

namespace game::Kestrum {

void SoundManagerRacing::Awake() { duplicate_ = !BecomeAppInstance(Instance, this); }

void SoundManagerRacing::Start() {
  if (duplicate_) return;
  // Writes the stored setting back unchanged to bring the sources' mute flags in line with it. As
  // old and new values match, no event is raised; a missing key counts as on.
  SetMusicOn(!IsMusicOff());
  SetSoundOn(!IsSoundOff());
}

bool SoundManagerRacing::IsMusicOff() const { return engine::Prefs::GetInt(MUSIC_PREF_KEY, MUSIC_ON) == MUSIC_OFF; }

bool SoundManagerRacing::IsSoundOff() const { return engine::Prefs::GetInt(SOUND_PREF_KEY, SOUND_ON) == SOUND_OFF; }

void SoundManagerRacing::SetMusicOn(bool isOn) {
  const int old = engine::Prefs::GetInt(MUSIC_PREF_KEY, MUSIC_ON);
  const int now = isOn ? MUSIC_ON : MUSIC_OFF;
  engine::Prefs::SetInt(MUSIC_PREF_KEY, now);
  if (bgmSource) bgmSource->mute = !isOn;
  if (old != now) MusicStatusChanged->Raise(isOn);
}

void SoundManagerRacing::SetSoundOn(bool isOn) {
  const int old = engine::Prefs::GetInt(SOUND_PREF_KEY, SOUND_ON);
  const int now = isOn ? SOUND_ON : SOUND_OFF;
  engine::Prefs::SetInt(SOUND_PREF_KEY, now);
  if (sfxSource) sfxSource->mute = !isOn;
  if (specialSfxSource) specialSfxSource->mute = !isOn;
  if (old != now) SoundStatusChanged->Raise(isOn);
}

// Switching on resumes only paused music, so stopped music stays stopped. Switching off pauses it
// as well as muting it, so it later goes on from the same place.
void SoundManagerRacing::ToggleMusic() {
  if (IsMusicOff()) {
    SetMusicOn(true);
    if (musicState == PlayingState::Paused) ResumeMusic();
  } else {
    SetMusicOn(false);
    if (musicState == PlayingState::Playing) PauseMusic();
  }
}

void SoundManagerRacing::ToggleSound() { SetSoundOn(IsSoundOff()); }

void SoundManagerRacing::PlayMusic(SoundRacing& music, bool loop) {
  if (!bgmSource) return;
  bgmSource->clip = music.clip;
  bgmSource->loop = loop;
  bgmSource->Play();
  musicState = PlayingState::Playing;
}

void SoundManagerRacing::PauseMusic() {
  if (musicState != PlayingState::Playing) return;
  if (bgmSource) bgmSource->Pause();
  musicState = PlayingState::Paused;
}

void SoundManagerRacing::ResumeMusic() {
  if (musicState != PlayingState::Paused) return;
  if (bgmSource) bgmSource->UnPause();
  musicState = PlayingState::Playing;
}

void SoundManagerRacing::StopMusic() {
  if (bgmSource) bgmSource->Stop();
  musicState = PlayingState::Stopped;
}

void SoundManagerRacing::PlaySound(SoundRacing& sound, bool isSpecialSound, bool autoScaleVolume,
                                   float maxVolumeScale) {
  // The routine keeps the address of the sound across its wait, so the sound must outlive it, as
  // the manager's own members do.
  StartRoutine(CRPlaySound(&sound, isSpecialSound, autoScaleVolume, maxVolumeScale));
}

engine::Routine SoundManagerRacing::CRPlaySound(SoundRacing* sound, bool isSpecialSound, bool autoScaleVolume,
                                                float maxVolumeScale) {
  const int n = sound->simultaneousPlayCount;
  // A sound over the limit is dropped, not queued.
  if (n >= maxSimultaneousSounds) co_return;
  sound->simultaneousPlayCount = n + 1;
  // Copies share the loudness: with a scale of 1 the first plays at 1, the second at 0.5, the
  // third at about 0.33.
  const float volume = autoScaleVolume ? maxVolumeScale / static_cast<float>(n + 1) : maxVolumeScale;
  engine::AudioSource* source = isSpecialSound && specialSfxSource ? specialSfxSource.get() : sfxSource.get();
  if (source && sound->clip) source->PlayOneShot(sound->clip, volume);
  // The place is freed after 70% of the clip, so a 2 s clip holds it for 1.4 s; a sound without a
  // clip holds it for 1 s.
  co_await engine::Seconds(sound->clip ? 0.7 * sound->clip->length() : 1.0);
  sound->simultaneousPlayCount -= 1;
}

// Takes a pointer to member, so callers can name a sound without having the manager at hand.
void PlayRacingSound(SoundRacing SoundManagerRacing::*sound) {
  if (SoundManagerRacing* sounds = SoundManagerRacing::Instance.get()) sounds->PlaySound(sounds->*sound);
}

void ButtonClickSound() { PlayRacingSound(&SoundManagerRacing::button); }

}  // namespace game::Kestrum
