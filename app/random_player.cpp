/*
 * Plays the game by drawing one weighted action at a time and carrying it out through the
 * runtime's input, application state or clock. Taps, drags and key presses are handed to the
 * engine's finger helpers with a callback that runs one frame, so the caller's step function
 * drives each frame an action needs. All draws come from the caller's generator, so adding,
 * removing or reordering a draw changes what a given seed plays.
 */
#include "app/random_player.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/input/finger.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace app {

void RandomPlayer::Act() {
  // One draw from 0 to 99 is compared with rising limits, so each share is the gap between two of
  // them: 35% control taps, 20% point taps, 15% drags, 6% swipes, 4% Escape, 3% background, 3%
  // clock jumps and 14% idling.
  const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
  if (roll < 35) {
    TapControl();
  } else if (roll < 55) {
    Tap(RandomPoint());
  } else if (roll < 70) {
    const engine::Vector2 from = RandomPoint();
    Drag(from, RandomPoint(), std::uniform_int_distribution<int>(3, 12)(random_));
  } else if (roll < 76) {
    const engine::Vector2 from = RandomPoint();
    const engine::Vector2 ways[] = {{0, 500}, {0, -500}, {400, 0}, {-400, 0}};
    // The end point is not clamped, so a swipe that starts near an edge can finish off the screen.
    Drag(from, from + ways[std::uniform_int_distribution<int>(0, 3)(random_)], 3);
  } else if (roll < 80) {
    PressKey(engine::KeyCode::Escape);
  } else if (roll < 83) {
    runtime_.SetApplicationFocus(false);
    runtime_.SetApplicationPause(true);
    Step(5);
    runtime_.SetApplicationPause(false);
    runtime_.SetApplicationFocus(true);
  } else if (roll < 86) {
    // Negative draws move the clock back, by up to 30 hours.
    engine::Clock::Advance(engine::TimeSpan::FromHours(std::uniform_real_distribution<double>(-30, 50)(random_)));
  } else {
    Step(std::uniform_int_distribution<int>(5, 60)(random_));
  }
}

void RandomPlayer::Step(int frames) {
  for (int i = 0; i < frames; ++i) step_();
}

void RandomPlayer::Tap(engine::Vector2 point) {
  engine::finger::Tap(runtime_.input(), point, [this] { Step(); });
}

void RandomPlayer::Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
  engine::finger::Drag(runtime_.input(), from, to, frames, [this] { Step(); });
}

void RandomPlayer::PressKey(engine::KeyCode key) {
  engine::finger::PressKey(runtime_.input(), key, [this] { Step(); });
}

void RandomPlayer::TapControl() {
  // Brings the layout up to date before the button rectangles are read from it.
  engine::Canvas::ForceUpdateCanvases();
  const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height())};
  std::vector<engine::Vector2> centres;
  for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
    engine::RectTransform* rect = engine::AsRectTransform(button->transform());
    if (!button->IsInteractable() || !rect || !button->gameObject()->GetComponentInParent<engine::Canvas>()) continue;
    const engine::Vector2 centre = rect->ScreenRect().center();
    if (screen.Contains(centre)) centres.push_back(centre);
  }
  // The guard matters because size() - 1 would wrap round on an empty list. With no candidate the
  // action ends without running a frame.
  if (!centres.empty()) Tap(centres[std::uniform_int_distribution<std::size_t>(0, centres.size() - 1)(random_)]);
}

engine::Vector2 RandomPlayer::RandomPoint() {
  std::uniform_real_distribution<float> x(0, static_cast<float>(engine::Screen::width()));
  std::uniform_real_distribution<float> y(0, static_cast<float>(engine::Screen::height()));
  // Braces evaluate from left to right, so x is drawn before y.
  return {x(random_), y(random_)};
}

}  // namespace app
