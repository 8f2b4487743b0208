#pragma once
// The runner's interface: the score and coin counters, the way home, the opening screen
// with its play control and best score, and the game-over form with a new game.
namespace game {

void BuildRunnerScreens();

}  // namespace game
