#pragma once
// The root of a game that is not built yet: a screen with its title and one control,
// "Button_Close_Game", back to the hub paying nothing. As a scene it takes the hub's
// loading screen down on its first frame; as an in-hub tree it closes with the in-hub
// way back. Each lookup tests for absence, so the scene also runs alone.
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace game {

class PlaceholderGame : public engine::Behaviour {
 public:
  static constexpr const char* BUTTON_CLOSE_GAME = "Button_Close_Game";

  void Start() override;
  // "Button_Close_Game": CloseTheGame(coinsOnLeaving) through "Game_Switcher", or
  // CloseTheGame() in the hub.
  void CloseGame();

  bool inHub = false;
  // What a scene game hands over to the baby when it leaves.
  int coinsOnLeaving = 0;
};

// Builds a placeholder scene titled `title`.
void BuildPlaceholderGameScene(engine::Scene& scene, const char* title);
// The screen of a placeholder under `root`, a full-screen element, with `root` as its game.
PlaceholderGame* BuildPlaceholderScreen(engine::GameObject* root, const std::string& title, bool inHub);

}  // namespace game
