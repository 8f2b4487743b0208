#pragma once
// The care rooms' floor taps: a press of the pointer this frame that is not over the
// interface, cast from the main camera into the room. It counts when it hits a collider
// other than the room's player or a "Dont_Make_Steps" one while no dialog shows.
#include <optional>

#include "engine/core/game_object.h"
#include "engine/physics/physics.h"

namespace game {

class DialogSet;

std::optional<engine::RaycastHit> FloorTap(const char* playerName, const char* dontMakeStepsName,
                                           const DialogSet* forms);
// A copy of the tap-mark `mark` at the pointer, unrotated, under `parent`.
void PlaceTapMark(const engine::GameObject* mark, engine::GameObject* parent);

}  // namespace game
