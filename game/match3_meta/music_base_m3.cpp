/*
 * Keeps one music player across scene changes and lets the game's state events choose its track:
 * the map event asks for track 0, entering a level moves on to a level track. The switch functions
 * at the end work on the popups' objects and the shared mixer, not on the player. Show only draws
 * the stored value, while Press changes mixer, picture and preference together; Start applies the
 * stored music level to the player's mixer.
 */
#include "game/match3_meta/music_base_m3.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/time/random.h"
#include "engine/ui/image.h"
#include "game/match3_core/m3_context.h"

std::shared_ptr<engine::AudioMixer> Match3Mixer() { return engine::AudioMixer::Load("m3_mixer"); }

void MusicBaseM3::Awake() {
  if (Instance && Instance.get() != this) {
    // A second player removes itself before taking Instance, so its OnDestroy leaves the first
    // one's reference alone.
    engine::Destroy(gameObject());
    return;
  }
  audioSource = GetComponent<engine::AudioSource>();
  // The mixer the source already plays through comes first; the shared one is the fallback.
  audioMixer = audioSource && audioSource->output.mixer ? audioSource->output.mixer : Match3Mixer();
  if (audioSource) audioSource->loop = true;
  Instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void MusicBaseM3::Start() {
  // The preference holds decibels and goes to the mixer unconverted; with none stored the level is
  // 0 dB.
  if (audioMixer) audioMixer->SetFloat("MusicVolume", static_cast<float>(engine::Prefs::GetInt("Music", 0)));
}

void MusicBaseM3::OnEnable() {
  mapState_ = M3Context::OnMapState().Add([this] { OnMapState(); });
  enterGame_ = M3Context::OnEnterGame().Add([this] { OnEnterGame(); });
}

void MusicBaseM3::OnDisable() {
  mapState_->Reset();
  enterGame_->Reset();
}

void MusicBaseM3::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void MusicBaseM3::PlayTrack(std::size_t index) {
  if (!audioSource || index >= music.size()) return;
  // A new clip starts from its beginning; the same clip plays on undisturbed and is started only
  // if it had stopped.
  if (audioSource->clip != music[index]) {
    audioSource->clip = music[index];
    audioSource->Play();
  }
  if (!audioSource->isPlaying()) audioSource->Play();
}

void MusicBaseM3::OnMapState() { PlayTrack(0); }

void MusicBaseM3::OnEnterGame() {
  // Only leaving the map's track draws a new one, so going from level to level keeps the current
  // music.
  const bool onMapTrack = audioSource && !music.empty() && audioSource->clip == music[0];
  if (onMapTrack) {
    PlayTrack(static_cast<std::size_t>(engine::Random::Range(1, 3)));
  } else if (audioSource && !audioSource->isPlaying()) {
    audioSource->Play();
  }
}

namespace sound_switch_m3 {

void Show(engine::GameObject* popup, const char* path, const char* key) {
  engine::GameObject* icon = popup->FindChild(path);
  if (!icon) return;
  const bool on = engine::Prefs::GetInt(key, 0) > 0;
  if (engine::GameObject* marker = icon->FindChild(std::string(key) + "Off")) marker->SetActive(!on);
  if (auto* image = icon->GetComponent<engine::Image>()) image->SetEnabled(on);
}

void Press(engine::GameObject* marker, const char* parameter, const char* key) {
  if (!marker) return;
  // The "off" marker is the switch's state: if it shows, the press sets 1 dB, hides the marker,
  // enables the icon's image and stores 1.
  const bool turnOn = marker->activeSelf();
  std::shared_ptr<engine::AudioMixer> mixer = Match3Mixer();
  mixer->SetFloat(parameter, static_cast<float>(turnOn ? ON_DB : OFF_DB));
  marker->SetActive(!turnOn);
  engine::GameObject* icon = marker->parent();
  if (auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr) image->SetEnabled(turnOn);
  float level = 0;
  mixer->GetFloat(parameter, level);
  // Stores the level read back from the mixer, rounded to a whole number.
  engine::Prefs::SetInt(key, static_cast<int>(std::lround(level)));
  engine::Prefs::Save();
}

}  // namespace sound_switch_m3
