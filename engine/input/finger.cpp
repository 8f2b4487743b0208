/*
 * Plays taps, drags and key presses into an InputState, calling `step` after each queued event so
 * that presses and releases fall in separate frames.
 */
#include "engine/input/finger.h"

namespace engine::finger {

void Tap(InputState& input, Vector2 point, const std::function<void()>& step) {
  input.PointerDown(point);
  step();
  input.PointerUp(point);
  step();
}

void Drag(InputState& input, Vector2 from, Vector2 to, int frames, const std::function<void()>& step) {
  if (frames < 1) frames = 1;
  input.PointerDown(from);
  step();
  for (int i = 1; i <= frames; ++i) {
    // With 4 frames the moves land at 25, 50, 75 and 100 percent of the way, so the release adds
    // no further movement.
    input.PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    step();
  }
  input.PointerUp(to);
  step();
}

void PressKey(InputState& input, KeyCode key, const std::function<void()>& step) {
  input.KeyDown(key);
  step();
  input.KeyUp(key);
  step();
}

}  // namespace engine::finger
