#pragma once
// The match-3 sound-effect player: one source and the named clips the board and the
// screens play, under the stored "Sound" level. One per load of the match-3 scene.
#include <memory>
#include <vector>

#include "engine/core/runtime_value.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/routine/routine.h"

class SoundBaseM3 : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  static inline engine::RuntimeRef<SoundBaseM3> Instance;

  engine::WeakRef<engine::AudioSource> _audioSource;
  std::shared_ptr<engine::AudioMixer> audioMixer;
  // Clips started through PlayLimitSound and not yet released, oldest first.
  std::vector<Clip> clipsPlaying;

  Clip click;
  std::vector<Clip> swish;
  std::vector<Clip> drop;  // a random one at the end of a fall
  Clip alert;
  Clip timeOut;
  std::vector<Clip> star;
  std::vector<Clip> gameOver;
  Clip cash;
  std::vector<Clip> destroy;  // a random one when an item is destroyed
  Clip boostBomb;
  Clip boostColorReplace;
  Clip getStarIngr;
  Clip strippedExplosion;
  std::vector<Clip> complete;
  Clip block_destroy;
  Clip wrongMatch;
  Clip noMatch;
  Clip appearStipedColorBomb;  // a bonus made outside the level's preparation
  Clip appearPackage;
  Clip destroyPackage;
  Clip colorBombExpl;
  Clip explosion;
  Clip explosion2;

  // Plays the clip once over whatever plays; a missing clip plays nothing.
  void PlayOneShot(const Clip& clip);
  // The same, unless that clip started through here less than 0.2 s ago.
  void PlayLimitSound(const Clip& clip);

  // Seconds a clip started through PlayLimitSound is kept from starting again.
  static constexpr double LIMIT_SECONDS = 0.2;

  void Awake() override;
  // Sets the mixer's "SoundVolume" to the stored "Sound" level.
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine ReleaseOldest();
};
