#pragma once
// The tic-tac-toe tree of the hub scene: the board of nine cell controls with their
// marks, the eight win lines, the counters, the result form and the two controls.
#include "engine/core/game_object.h"

namespace game {

// Builds the tree, switched off, under the hub's in-hub games canvas and returns its root.
engine::GameObject* BuildTicTacToeGame(engine::GameObject* canvas);

}  // namespace game
