#pragma once
// The basketball scene's screens: the menu and game-over form on one canvas, the play
// layer with the score, the clock, pause and the floating texts on another, each bound
// to the manager's fields and its control handlers.
namespace game::basketball {

class GameManager;
class Hoop;

void BuildScreens(GameManager& game, Hoop& hoop);

}  // namespace game::basketball
