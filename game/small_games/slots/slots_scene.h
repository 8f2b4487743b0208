#pragma once
// The slot machine's tree of the hub scene: three reels of three cells, the win
// highlight behind the middle row, the reward counter and the spin and close controls.
#include "engine/core/game_object.h"

namespace game {

// Builds the tree, switched off, under the hub's in-hub games canvas and returns its root.
engine::GameObject* BuildSlotsGame(engine::GameObject* canvas);

}  // namespace game
