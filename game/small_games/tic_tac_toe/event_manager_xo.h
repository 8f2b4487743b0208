#pragma once
// Tic-tac-toe's two-step button dispatcher, on the game's root: its close and new-game
// controls click, play "Click" and act once that animation has played.
#include "engine/core/object.h"
#include "game/shared/button_dispatcher.h"

namespace game {

class TicTacToeAlg;

class EventManagerXO : public ButtonDispatcher {
 public:
  static constexpr const char* BUTTON_GAME_XO_X = "Button_Game_XO_X";
  static constexpr const char* BUTTON_XO_NEW_GAME = "Button_XO_New_Game";

  EventManagerXO();
  void Initialize(TicTacToeAlg* game);

  engine::WeakRef<TicTacToeAlg> main;
};

}  // namespace game
