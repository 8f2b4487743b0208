#pragma once
// The static map as the match-3 scene shows it in place of the scrolling road: the
// background of the block of 20 levels being played, that block's levels with their
// locks and stars, and one big Play button for the highest open level.
#include "engine/core/game_object.h"

// Builds the static map under `map` for `levels` levels.
void BuildStaticMap(engine::GameObject* map, int levels);
