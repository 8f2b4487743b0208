/*
 * Keeps screen and application settings in a service of the current runtime, so each runtime
 * starts from the defaults below. The setters write that state and the getters read it back, so
 * both need a current runtime. WindowFit is plain arithmetic and needs none.
 */
#include "engine/core/screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"

namespace engine {

struct ScreenState : Service {
  int width = 720;
  int height = 1280;
  float dpi = 160;
  bool safeSet = false;
  Rect safe;
  bool neverSleep = false;
  int targetFrameRate = -1;
};

namespace {
ScreenState& S() { return Runtime::Current()->GetService<ScreenState>(); }
}  // namespace

// Height leads and width takes over only if too wide. With share 0.5, 1920x1080 gives 303x540;
// 400x1000 would give width 281, over the limit of 200, so it becomes 200x355.
void WindowFit::Fit(int usableWidth, int usableHeight, float share, int& width, int& height) {
  const float maxH = share * static_cast<float>(std::max(1, usableHeight));
  const float maxW = share * static_cast<float>(std::max(1, usableWidth));
  float h = std::floor(maxH);
  float w = std::floor(h * 9 / 16);
  if (w > maxW) {
    w = std::floor(maxW);
    h = std::floor(w * 16 / 9);
  }
  width = std::max(1, static_cast<int>(w));
  height = std::max(1, static_cast<int>(h));
}

Rect WindowFit::Letterbox(int width, int height, float aspect) {
  int areaW = width, areaH = height;
  if (width > 0 && height > 0 && aspect > 0) {
    const float shape = static_cast<float>(width) / static_cast<float>(height);
    // Scaling the ratio difference by the height gives the width error in pixels: 721x1280 at
    // 0.5625 is off by exactly 1 and keeps the whole area.
    if (std::fabs(shape - aspect) * static_cast<float>(height) > 1.0f) {
      if (shape > aspect)
        areaW = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * aspect)));
      else
        areaH = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) / aspect)));
    }
  }
  // At 0.5625, 1000x1280 gives a 720 wide area at x 140. Integer halving puts an odd leftover
  // pixel on the far side.
  return {static_cast<float>((width - areaW) / 2), static_cast<float>((height - areaH) / 2), static_cast<float>(areaW),
          static_cast<float>(areaH)};
}

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
ScreenOrientation Screen::orientation() {
  return S().width > S().height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}
Rect Screen::safeArea() {
  auto& s = S();
  // Until an area is set, this follows the current size; afterwards SetSize leaves the stored area
  // unchanged.
  return s.safeSet ? s.safe : Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
bool Screen::neverSleep() { return S().neverSleep; }
void Screen::SetNeverSleep(bool v) { S().neverSleep = v; }
void Screen::SetSize(int w, int h, float d) {
  auto& s = S();
  s.width = w > 0 ? w : 1;
  s.height = h > 0 ? h : 1;
  s.dpi = d;
}
void Screen::SetSafeArea(const Rect& a) {
  S().safe = a;
  S().safeSet = true;
}

void Application::Quit() { Runtime::Current()->RequestQuit(); }
int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
bool Application::isFocused() { return Runtime::Current()->isFocused(); }

}  // namespace engine
