/*
 * Static accessors that forward to the current runtime's FrameClock, looked up on every call, so a
 * runtime must exist before any of them is used. During a fixed step, deltaTime and time switch to
 * the fixed values.
 */
#include "engine/time/time.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {
FrameClock& C() { return Runtime::Current()->clock(); }
}

float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float s) {
  // Zero, negative and NaN lengths are ignored.
  if (s > 0) C().fixedDeltaTime = s;
}
float Time::timeScale() { return C().timeScale; }
void Time::SetTimeScale(float s) { C().timeScale = s < 0 ? 0 : s; }
long Time::frameCount() { return C().frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtimeSinceStartup); }
float Time::timeSinceLevelLoad() {
  Scene* s = Runtime::Current()->activeScene();
  // Without an active scene this is the whole scaled time.
  return static_cast<float>(C().time - (s ? s->loadTime() : 0));
}

}  // namespace engine
