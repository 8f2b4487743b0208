#pragma once
// The screen the game draws on, in pixels; set by the back-end.
#include "engine/core/math.h"

namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // Landscape when wider than tall.
  static ScreenOrientation orientation();
  // The part of the screen clear of notches and rounded corners.
  static Rect safeArea();
  static bool neverSleep();
  static void SetNeverSleep(bool value);

  // Back-end side.
  static void SetSize(int width, int height, float dpi = 160);
  static void SetSafeArea(const Rect& area);
};

class Application {
 public:
  static void Quit();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool isFocused();
};

}  // namespace engine
