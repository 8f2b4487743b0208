#pragma once
// The match-3 music on the object "Music": the map's track on the map, one of the two
// level tracks in a level. One player for the whole visit; the way back to the hub
// destroys it.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/runtime_value.h"
#include "engine/core/subscription.h"

class MusicBaseM3 : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<MusicBaseM3> Instance;
  static constexpr const char* OBJECT_NAME = "Music";

  // 0 the map's track, 1 and 2 the level tracks.
  std::vector<std::shared_ptr<const engine::AudioClip>> music;
  engine::WeakRef<engine::AudioSource> audioSource;
  std::shared_ptr<engine::AudioMixer> audioMixer;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnMapState();
  void OnEnterGame();
  void PlayTrack(std::size_t index);

  engine::ResetOnCopy<engine::Subscription> mapState_, enterGame_;
};

// The match-3 mixer, with its "MusicVolume" and "SoundVolume".
std::shared_ptr<engine::AudioMixer> Match3Mixer();

// The sound and music switches of the settings and pause popups: "Sound/Sound" with its
// "off" marker "Sound/Sound/SoundOff", likewise for "Music". The stored level is the
// mixer's in decibels: 1 on, -80 off.
namespace sound_switch_m3 {
inline constexpr int ON_DB = 1;
inline constexpr int OFF_DB = -80;
// The switch under `popup` as the stored value says (above 0: on).
void Show(engine::GameObject* popup, const char* path, const char* key);
// A press: on when its marker shows, else off; the mixer's level is stored and saved.
void Press(engine::GameObject* marker, const char* parameter, const char* key);
}  // namespace sound_switch_m3
