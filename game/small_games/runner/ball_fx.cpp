/*
 * Returns the burst once its particle system is dead or missing.
 */
#include "game/small_games/runner/ball_fx.h"

namespace game::runner {

void BallFx::LateUpdate() {
  if (!particleSystemComponent || !particleSystemComponent->IsAlive()) DestroyPoolInstance();
}

}  // namespace game::runner
