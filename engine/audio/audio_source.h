#pragma once
// Plays clips on its object: one main sound (Play, with loop) and any number of
// overlapping one-shots. Sound runs on unscaled time; switching the source or its
// object off stops everything it plays.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  float volume = 1;  // 0..1
  float pitch = 1;   // playback speed, 0..3
  bool mute = false;
  // Plays `clip` each time the source is switched on, at the end of that frame (so a
  // builder can set the clip after adding the source).
  bool playOnAwake = false;
  AudioMixerGroup output;

  // (Re)starts `clip` from its beginning; nothing without a clip.
  void Play();
  // The same after `seconds`; isPlaying is true while it waits.
  void PlayDelayed(float seconds);
  // Plays `oneShot` once over whatever plays, at volume × volumeScale; loop does not apply.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
  // Stops the main sound and the one-shots.
  void Stop();
  void Pause();
  void UnPause();

  // The main sound is playing or waiting to start (not paused, not over).
  bool isPlaying() const;
  // Seconds into the main sound's clip.
  float time() const;
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<AudioSource>(*this); }

 private:
  bool CanPlay(const char* call) const;
};

}  // namespace engine
