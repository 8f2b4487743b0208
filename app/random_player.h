#pragma once
// A small child's hands on the game: taps on random points and on random controls in
// sight, drags, swipes, the back key, the app sent to the background and back, the clock
// jumped forward or back, and idle moments. Everything goes through the runtime's input
// as a finger gives it, one press or release a frame. The soak plays with it, and so does
// `bimbly --random-input`.
#include <functional>
#include <random>

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace app {

class RandomPlayer {
 public:
  // `step` runs one frame; `random` is kept by the caller, so a replay sees the same draws.
  RandomPlayer(engine::Runtime& runtime, std::mt19937& random, std::function<void()> step)
      : runtime_(runtime), random_(random), step_(std::move(step)) {}

  // One random action, with the frames it takes.
  void Act();

 private:
  void Step(int frames = 1);
  void Tap(engine::Vector2 point);
  void Drag(engine::Vector2 from, engine::Vector2 to, int frames);
  void PressKey(engine::KeyCode key);
  // Taps the middle of a random control that takes taps and is on screen.
  void TapControl();
  engine::Vector2 RandomPoint();

  engine::Runtime& runtime_;
  std::mt19937& random_;
  std::function<void()> step_;
};

}  // namespace app
