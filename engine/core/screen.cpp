#include "engine/core/screen.h"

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

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
ScreenOrientation Screen::orientation() {
  return S().width > S().height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}
Rect Screen::safeArea() {
  auto& s = S();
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
