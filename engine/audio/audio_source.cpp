/*
 * Translates calls on a source into voice operations of the AudioSystem, which holds all playback
 * state. Starting a sound needs an active, enabled source; the other calls go straight through.
 * Enabling queues the source for playOnAwake, and disabling removes its voices.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {

bool AudioSource::CanPlay(const char* call) const {
  if (isActiveAndEnabled()) return true;
  Log::Warning(std::string("AudioSource.") + call + ": the source on '" + gameObject()->name + "' is switched off");
  return false;
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
  if (!CanPlay("Play")) return;
  AudioSystem& audio = AudioSystem::Current();
  // Only the old main voice goes, so one-shots ring on and a source never has two main voices.
  audio.StopVoices(*this, false);
  // The comparison also turns a NaN delay into 0.
  audio.StartVoice(*this, clip, false, 1, seconds > 0 ? seconds : 0);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!CanPlay("PlayOneShot")) return;
  AudioSystem::Current().StartVoice(*this, std::move(oneShot), true, volumeScale, 0);
}

void AudioSource::Stop() { AudioSystem::Current().StopVoices(*this, true); }
void AudioSource::Pause() { AudioSystem::Current().SetPaused(*this, true); }
void AudioSource::UnPause() { AudioSystem::Current().SetPaused(*this, false); }
bool AudioSource::isPlaying() const { return AudioSystem::Current().IsPlaying(*this); }
float AudioSource::time() const { return static_cast<float>(AudioSystem::Current().TimeOf(*this)); }
void AudioSource::SetTime(float seconds) { AudioSystem::Current().Seek(*this, seconds); }

// playOnAwake is not tested yet; the system reads it when it empties the queue.
void AudioSource::OnEnable() { AudioSystem::Current().QueueAwake(*this); }
void AudioSource::OnDisable() { AudioSystem::Current().StopVoices(*this, true); }

}  // namespace engine
