#pragma once
// The number-guessing game's button dispatcher, on the game's root: every control clicks;
// the keypad acts at once, the new-game and close controls after their "Click" animation.
#include "engine/core/object.h"
#include "game/shared/button_dispatcher.h"

namespace game {

class MainBrainGame;

class EventManagerBrainGame : public ButtonDispatcher {
 public:
  EventManagerBrainGame();
  void Initialize(MainBrainGame* game);

  engine::WeakRef<MainBrainGame> main;
};

}  // namespace game
