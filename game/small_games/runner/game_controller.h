#pragma once
// The runner's opening screen, which holds time still until play, and its game-over form.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/runtime_value.h"
#include "engine/ui/text.h"

namespace game {
class AudioPlayer;
}

namespace game::runner {

class GameController : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<GameController> Instance;
  // The opening screen's play control.
  static constexpr const char* BUTTON_SNAKE_PLAY = "Button_Snake_Play";

  // The click sound.
  engine::WeakRef<AudioPlayer> audioPlayer;
  engine::WeakRef<engine::GameObject> StartGameUI, formBackground, formGameOver;
  engine::WeakRef<engine::Text> textBestScore, textFormBestScore;
  // Plays when the game-over form opens.
  engine::WeakRef<engine::AudioSource> formAudio;

  // The play control.
  void StartGame();
  void ShowGameOver(bool show);

  void Awake() override;
  void Start() override;
  // Time runs again when the scene goes, however it is left.
  void OnDestroy() override;

 private:
  bool stopped_time_ = false;
};

}  // namespace game::runner
