/*
 * Plays sound effects through the audio source on its own object. Awake must find that source and
 * its mixer before Start can apply the stored level. PlayLimitSound keeps a started clip in a list
 * until a timed routine removes it, so a repeat meanwhile stays silent.
 */
#include "game/match3_meta/sound_base_m3.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"

void SoundBaseM3::Awake() {
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  _audioSource = GetComponent<engine::AudioSource>();
  if (_audioSource) audioMixer = _audioSource->output.mixer;
  if (!gameObject()->parent()) {
    if (engine::Camera* camera = engine::Camera::main()) {
      gameObject()->SetParent(camera->gameObject(), false);
      transform()->localPosition = {0, 0, 0};
    }
  }
}

void SoundBaseM3::Start() {
  if (audioMixer) audioMixer->SetFloat("SoundVolume", static_cast<float>(engine::Prefs::GetInt("Sound", 0)));
}

void SoundBaseM3::OnDestroy() {
  // A duplicate destroyed by Awake also ends here, and must leave the surviving player's reference
  // alone.
  if (Instance.get() == this) Instance.reset();
}

void SoundBaseM3::PlayOneShot(const Clip& clip) {
  if (clip && _audioSource) _audioSource->PlayOneShot(clip);
}

void SoundBaseM3::PlayLimitSound(const Clip& clip) {
  if (!clip || std::find(clipsPlaying.begin(), clipsPlaying.end(), clip) != clipsPlaying.end()) return;
  clipsPlaying.push_back(clip);
  PlayOneShot(clip);
  if (isActiveAndEnabled()) StartRoutine(ReleaseOldest());
}

engine::Routine SoundBaseM3::ReleaseOldest() {
  co_await engine::Seconds(LIMIT_SECONDS);
  if (!clipsPlaying.empty()) clipsPlaying.erase(clipsPlaying.begin());
}
