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

// Window shapes for a back-end with a real display (pixels).
struct WindowFit {
  // The window a phone-shaped game opens at: 9:16, as tall as `share` of the usable
  // display's height allows and no wider than that share of its width.
  static void Fit(int usableWidth, int usableHeight, float share, int& width, int& height);
  // The game's screen inside a drawable area of w x h that keeps the shape `aspect`
  // (width over height): as large as fits, centred; the rest are bars. Within a pixel of
  // the shape it is the whole area.
  static Rect Letterbox(int width, int height, float aspect);
};

class Application {
 public:
  static void Quit();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool isFocused();
};

}  // namespace engine
