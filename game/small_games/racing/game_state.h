#pragma once
// The states of a race. PreGameOver is declared but never entered.
namespace game {

enum class GameState { Prepare = 0, Playing = 1, Paused = 2, PreGameOver = 3, GameOver = 4 };

}  // namespace game
