#pragma once
// The static map as the match-3 scene shows it in place of the scrolling road: the
// background of the block of 20 levels being played, that block's levels with their
// locks and stars, and one big Play button for the highest open level.
#include "engine/core/game_object.h"
#include "game/match3_meta/orientation_handle.h"

// Builds the static map under `map` for `levels` levels.
void BuildStaticMap(engine::GameObject* map, int levels);
// Lays the static map's list, its Play button and the baby's coins out for the screen's
// orientation with each announcement, once the whole map screen is built.
void FollowOrientationOnStaticMap(engine::GameObject* map, OrientationHandle& handle);
