#pragma once
// The number-guessing tree of the hub scene: the entry ball, the message labels, the
// keypad, the result form with its stars and the new-game and close controls.
#include "engine/core/game_object.h"

namespace game {

// Builds the tree, switched off, under the hub's in-hub games canvas and returns its root.
engine::GameObject* BuildBrainGame(engine::GameObject* canvas);

}  // namespace game
