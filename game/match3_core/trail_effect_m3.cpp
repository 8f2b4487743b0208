/*
 * Moves a trail along a randomly bent path, one fixed step at a time, and then makes the burst and
 * reports the landing. The path is worked out once at the start as one curve per axis; each step
 * first checks for a skip, which removes the trail.
 */
#include "game/match3_core/trail_effect_m3.h"

#include "engine/animation/animation_curve.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/m3_context.h"

namespace {

engine::AnimationCurve Arc(float from, float to) {
  engine::AnimationCurve curve =
      engine::AnimationCurve::Linear(0, from, TrailEffectM3::FLIGHT_SECONDS, to);
  // The middle key is moved off the straight line: from 0 to 4 the midpoint is 2, so the bent
  // value lies between -0.5 and 4.5.
  const float middle = TrailEffectM3::FLIGHT_SECONDS / 2;
  curve.AddKey(middle, curve.Evaluate(middle) + engine::Random::Range(-TrailEffectM3::ARC, TrailEffectM3::ARC));
  return curve;
}

// A skip ends the flight, also one the sequence has already answered by completing.
bool Skipped() { return WinSkippedInPlay() || M3Context::GetGameStatus() != GameStateM3::PreWinAnimations; }

}  // namespace

void TrailEffectM3::StartAnim(std::function<void(ItemM3*)> landed) { StartRoutine(Fly(std::move(landed))); }

engine::Routine TrailEffectM3::Fly(std::function<void(ItemM3*)> landed) {
  const engine::Vector3 from = transform()->position();
  // Read once, so a target that moves during the flight is not followed; without a target the
  // trail bends out and returns to its start.
  const engine::Vector3 to = target ? target->transform()->position() : from;
  const engine::AnimationCurve x = Arc(from.x, to.x);
  const engine::AnimationCurve y = Arc(from.y, to.y);
  float elapsed = 0;
  while (elapsed < FLIGHT_SECONDS) {
    co_await engine::FixedStep();
    elapsed += engine::Time::fixedDeltaTime();
    if (Skipped()) {
      // A stopped trail would hang over the result screen.
      engine::Destroy(gameObject());
      // landed is not called on this path, so a caller must not rely on it to finish its own work.
      co_return;
    }
    transform()->SetPosition({x.Evaluate(elapsed), y.Evaluate(elapsed), 0});
  }
  // An empty path or a prefab that is not found means no burst; the landing is still reported.
  if (engine::GameObject* burst = explosion.empty() ? nullptr : engine::Resources::LoadPrefab(explosion)) {
    const engine::Quaternion upright{1, 0, 0, 0};
    engine::Destroy(engine::Instantiate(burst, transform()->position(), upright), LINGER_SECONDS);
  }
  // The weak reference is read again here, so a target lost in flight arrives as null.
  if (landed) landed(target.get());
  engine::Destroy(gameObject(), LINGER_SECONDS);
}
