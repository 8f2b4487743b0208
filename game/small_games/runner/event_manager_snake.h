#pragma once
// The runner's two-step button dispatcher: the way home acts at once; a new game waits for
// its control's "Click".
#include "engine/core/handle.h"
#include "game/shared/button_dispatcher.h"

namespace game::runner {

class MainSnake;

class EventManagerSnake : public ButtonDispatcher {
 public:
  static constexpr const char* BUTTON_GAME_SNAKE_X = "Button_Game_Snake_X";
  static constexpr const char* BUTTON_SNAKE_NEW_GAME = "Button_Snake_New_Game";

  EventManagerSnake();
  void Initialize(MainSnake* root);

  engine::WeakRef<MainSnake> main;
};

}  // namespace game::runner
