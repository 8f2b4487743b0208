#pragma once
// Input as a finger or a key gives it, for players that are programs (tests, the random
// player): each press, move and release is its own frame, run by `step`.
#include <functional>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine::finger {

void Tap(InputState& input, Vector2 point, const std::function<void()>& step);
// Down at `from`, `frames` moves on the straight line to `to` (at least one), up at `to`.
void Drag(InputState& input, Vector2 from, Vector2 to, int frames, const std::function<void()>& step);
void PressKey(InputState& input, KeyCode key, const std::function<void()>& step);

}  // namespace engine::finger
