/*
 * Walks an object from one point to another over WALK_SECONDS, a step per frame, then reports back
 * through a callback.
 */
#include "game/match3_meta/waypoints_mover.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"

void WaypointsMover::Move(engine::WeakRef<engine::GameObject> from, engine::WeakRef<engine::GameObject> to,
                          std::function<void()> finished) {
  // With either end gone nothing starts, and `finished` is not called.
  if (!from || !to) return;
  transform()->SetPosition(from->transform()->position());
  _isRunning = true;
  StartRoutine(Walk(std::move(from), std::move(to), std::move(finished)));
}

engine::Routine WaypointsMover::Walk(engine::WeakRef<engine::GameObject> from, engine::WeakRef<engine::GameObject> to,
                                     std::function<void()> finished) {
  float elapsed = 0;
  while (elapsed < WALK_SECONDS && from && to) {
    co_await engine::EndOfFrame();
    // Either end may be destroyed while the routine is suspended; the walk then stops early but
    // still calls `finished`.
    if (!from || !to) break;
    const engine::Vector3 a = from->transform()->position();
    const engine::Vector3 b = to->transform()->position();
    // Elapsed seconds serve as the fraction because WALK_SECONDS is 1.
    const engine::Vector3 at = a + (b - a) * std::min(elapsed, WALK_SECONDS);
    transform()->SetPosition({at.x, at.y, 0});
    elapsed += engine::Time::deltaTime();
  }
  // Cleared first, so `finished` can start another walk.
  _isRunning = false;
  if (finished) finished();
}
