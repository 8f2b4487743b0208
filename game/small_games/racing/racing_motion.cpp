/*
 * Both routines add the frame's time before they compute a step, so the step that reaches or
 * passes the full time is still applied, then control returns to the engine until the next frame.
 * A dead target or a true `stopped` ends them where they are, with no jump to the end.
 */
#include "game/small_games/racing/racing_motion.h"

#include <algorithm>

#include "engine/time/time.h"

namespace game::racing_motion {

engine::Routine SlideX(engine::WeakRef<engine::Transform> target, float startX, float endX, float duration,
                       std::function<bool()> stopped) {
  for (float t = 0; t < duration && target && !stopped();) {
    t += engine::Time::deltaTime();
    engine::Vector3 p = target->position();
    // The clamp makes the last step land exactly on endX: with duration 0.2 and t at 0.21, the
    // factor is 1, not 1.05.
    p.x = startX + (endX - startX) * std::min(1.0f, std::max(0.0f, t / duration));
    target->SetPosition(p);
    co_await engine::NextFrame();
  }
}

engine::Routine TiltAndBack(engine::WeakRef<engine::Transform> target, engine::Quaternion endRot, float half,
                            std::function<bool()> stopped) {
  if (!target) co_return;
  // Captured once, because the way back must end at this rotation.
  const engine::Quaternion startRot = target->rotation();
  for (float t = 0; t < half && target && !stopped();) {
    t += engine::Time::deltaTime();
    target->SetRotation(engine::Quat::Slerp(startRot, endRot, t / half));
    co_await engine::NextFrame();
  }
  for (float r = 0; r < half && target && !stopped();) {
    r += engine::Time::deltaTime();
    target->SetRotation(engine::Quat::Slerp(endRot, startRot, r / half));
    co_await engine::NextFrame();
  }
}

}  // namespace game::racing_motion
