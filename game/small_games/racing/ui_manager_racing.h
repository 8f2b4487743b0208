#pragma once
// Least form of the racing screens until they are built: a play button for the start of
// the first race of a run, a button to race again after a crash, the score, the way home
// ("Button_Close_Game") and the racing fog and ambient light while the hub is open.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/subscription.h"
#include "engine/ui/text.h"
#include "game/small_games/racing/game_state.h"

namespace game {

class UIManagerRacing : public engine::Behaviour {
 public:
  static constexpr const char* BUTTON_CLOSE_GAME = "Button_Close_Game";
  static constexpr const char* BUTTON_PLAY = "Button_Play";
  static constexpr const char* BUTTON_RESTART = "Button_Restart";

  engine::WeakRef<engine::GameObject> playBtn, restartBtn;
  engine::WeakRef<engine::Text> score;
  engine::Color fogColor = engine::Color::Rgb(200, 225, 250);
  engine::Color ambientHDR = engine::Color::Rgb(200, 210, 230);
  engine::Color equatorHDR = engine::Color::Rgb(170, 175, 185);
  engine::Color groundHDR = engine::Color::Rgb(120, 120, 110);

  void Start() override;
  void Update() override;

  void StartGame();
  void RestartGame();
  // Stops the music and goes back to the hub.
  void GoHome();

 private:
  void Show(GameState state);
  engine::ResetOnCopy<engine::Subscription> state_changed_;
};

}  // namespace game
