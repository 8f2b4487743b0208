/*
 * Plays sounds by id, each through an audio source on its own game object, and keeps the two
 * switches it loads from and gives to the save file. One-shot and looping sounds sit in separate
 * lists: Update clears finished one-shots, whereas loops stay until a Stop removes them. Turning a
 * type off stops its sounds; turning it on starts only those marked to loop from the start.
 */
#include "game/line_puzzle/framework/sound_manager_zm.h"

#include "engine/audio/audio_source.h"
#include "game/line_puzzle/framework/save_manager_zm.h"

namespace game {

void SoundManagerZM::Awake() {
  SingletonComponentZM::Awake();
  if (SaveManagerZM* saves = SaveManagerZM::Instance()) saves->Register(this);
  // Both switches default to on only when the whole section is missing or not an object.
  if (!LoadSave()) IsMusicOn = IsSoundEffectsOn = true;
}

bool SoundManagerZM::LoadSave() {
  SaveManagerZM* saves = SaveManagerZM::Exists() ? SaveManagerZM::Instance() : nullptr;
  std::optional<nlohmann::json> section = saves ? saves->LoadSave(*this) : std::nullopt;
  if (!section || !section->is_object()) return false;
  // An absent or non-boolean switch reads as off, as the file's reader always did.
  auto flag = [&](const char* key) {
    auto it = section->find(key);
    return it != section->end() && it->is_boolean() && it->get<bool>();
  };
  IsMusicOn = flag("is_music_on");
  IsSoundEffectsOn = flag("is_sound_effects_on");
  return true;
}

nlohmann::json SoundManagerZM::Save() {
  return {{"is_music_on", IsMusicOn}, {"is_sound_effects_on", IsSoundEffectsOn}};
}

void SoundManagerZM::Start() {
  for (const SoundInfo& info : soundInfos)
    if (info.playAndLoopOnStart) Play(info.id, true, 0);
}

void SoundManagerZM::Play(const std::string& id, bool loop, float playDelay) {
  const SoundInfo* info = nullptr;
  for (const SoundInfo& candidate : soundInfos) {
    if (candidate.id == id) {
      info = &candidate;
      break;
    }
  }
  if (!info) {
    engine::Log::Error("[SoundManager] There is no Sound Info with the given id: " + id);
    return;
  }
  // A sound asked for while its type is off is dropped, not muted, so it does not resume when the
  // type comes on.
  if (!IsOn(info->type)) return;
  engine::GameObject* object = engine::GameObject::Create("sound_" + id, gameObject());
  auto* source = object->AddComponent<engine::AudioSource>();
  source->clip = info->audioClip;
  source->loop = loop;
  source->volume = info->clipVolume;
  source->SetTime(0);
  if (playDelay > 0)
    source->PlayDelayed(playDelay);
  else
    source->Play();
  (loop ? loopingAudioSources : playingAudioSources).push_back({*info, source});
}

// Serves both Stop overloads across both lists. A matching entry is removed even when its source
// is already gone.
template <class Pred>
void SoundManagerZM::StopWhere(Pred pred) {
  for (auto* list : {&playingAudioSources, &loopingAudioSources}) {
    std::erase_if(*list, [&](const PlayingSound& s) {
      if (!pred(s.soundInfo)) return false;
      if (engine::AudioSource* source = s.audioSource.get()) {
        source->Stop();
        engine::Destroy(source->gameObject());
      }
      return true;
    });
  }
}

void SoundManagerZM::Stop(const std::string& id) {
  StopWhere([&](const SoundInfo& info) { return info.id == id; });
}

void SoundManagerZM::Stop(SoundType type) {
  StopWhere([&](const SoundInfo& info) { return info.type == type; });
}

void SoundManagerZM::PlayStartSounds(SoundType type) {
  for (const SoundInfo& info : soundInfos)
    if (info.playAndLoopOnStart && info.type == type) Play(info.id, true, 0);
}

void SoundManagerZM::SetSoundTypeOnOff(SoundType type, bool isOn) {
  bool& flag = type == SoundType::Music ? IsMusicOn : IsSoundEffectsOn;
  // Without this check, switching on a type that is already on would start its loops a second
  // time.
  if (flag == isOn) return;
  // Set before PlayStartSounds, since Play ignores a type whose switch is off.
  flag = isOn;
  if (isOn)
    PlayStartSounds(type);
  else
    Stop(type);
}

void SoundManagerZM::Update() {
  std::erase_if(playingAudioSources, [](const PlayingSound& s) {
    engine::AudioSource* source = s.audioSource.get();
    if (source && source->isPlaying()) return false;
    if (source) engine::Destroy(source->gameObject());
    return true;
  });
}

// Leaves the switches for the final write, which may come after this object is gone. Testing
// Exists first avoids a scene search and a warning when no save manager is registered.
void SoundManagerZM::OnDestroy() {
  if (SaveManagerZM::Exists()) SaveManagerZM::Instance()->Keep(*this);
}

}  // namespace game
