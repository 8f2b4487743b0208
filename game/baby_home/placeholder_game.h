#pragma once
// The root of a game scene that is not built yet: on its first frame it takes the hub's
// loading screen down, and its one control goes back to the hub paying nothing. Each
// lookup tests for absence, so the scene also runs alone.
#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace game {

class PlaceholderGame : public engine::Behaviour {
 public:
  static constexpr const char* BUTTON_CLOSE_GAME = "Button_Close_Game";

  void Start() override;
  // "Button_Close_Game": CloseTheGame(0) through "Game_Switcher".
  void CloseGame();
};

// Builds a placeholder scene titled `title`.
void BuildPlaceholderGameScene(engine::Scene& scene, const char* title);

}  // namespace game
