/*
 * Both reads pass mouse button 0 on to the engine and keep no state.
 */
#include "game/small_games/runner/runner_input.h"

#include "engine/input/input.h"

namespace game::runner {

bool PointerDownSinceStep() { return engine::Input::GetMouseButtonDown(0); }

bool PointerHeld() { return engine::Input::GetMouseButton(0); }

}  // namespace game::runner
