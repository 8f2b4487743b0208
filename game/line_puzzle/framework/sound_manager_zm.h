#pragma once
// Plays the puzzle's sounds by id from a table set in the scene, under two switches,
// music and effects, that the settings popup changes and the save file keeps (section
// "sound_manager"). Each sound plays on an object of its own under the manager.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/line_puzzle/framework/saveable_zm.h"
#include "game/line_puzzle/framework/singleton_component_zm.h"

namespace engine {
class AudioSource;
}

namespace game {

class SoundManagerZM : public SingletonComponentZM<SoundManagerZM>, public ISaveableZM {
 public:
  static constexpr const char* TYPE_NAME = "SoundManagerZM";

  enum class SoundType { SoundEffect, Music };
  struct SoundInfo {
    std::string id;
    std::shared_ptr<const engine::AudioClip> audioClip;
    SoundType type = SoundType::SoundEffect;
    bool playAndLoopOnStart = false;
    float clipVolume = 1;
  };
  struct PlayingSound {
    SoundInfo soundInfo;
    engine::WeakRef<engine::AudioSource> audioSource;
  };

  std::vector<SoundInfo> soundInfos;
  std::vector<PlayingSound> playingAudioSources;  // one-shot
  std::vector<PlayingSound> loopingAudioSources;
  bool IsMusicOn = true;
  bool IsSoundEffectsOn = true;

  void Play(const std::string& id) { Play(id, false, 0); }
  void Play(const std::string& id, bool loop, float playDelay);
  void Stop(const std::string& id);
  void Stop(SoundType type);
  void SetSoundTypeOnOff(SoundType type, bool isOn);

  std::string SaveId() const override { return "sound_manager"; }
  nlohmann::json Save() override;
  // True when the file had a section for the switches.
  bool LoadSave();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool IsOn(SoundType type) const { return type == SoundType::Music ? IsMusicOn : IsSoundEffectsOn; }
  void PlayStartSounds(SoundType type);
  template <class Pred>
  void StopWhere(Pred pred);
};

}  // namespace game
