/*
 * Tracks the current head until that ball reports its release, and times the pause between block
 * hits in fixed steps.
 */
#include "game/small_games/runner/ball_managers.h"

#include "engine/time/time.h"
#include "game/small_games/runner/ball.h"
#include "game/small_games/runner/runner_singleton.h"

namespace game::runner {

Ball* BallManager::MainBall() const {
  Ball* ball = mainBall.get();
  return ball && !ball->PoolInstanceIsDestroyed() ? ball : nullptr;
}

void BallManager::SetMainBall(Ball* ball) {
  if (mainBall.get() == ball) return;
  // Drops the old head's subscription first, so its later release cannot clear the new head.
  main_ball_released_ = engine::Subscription();
  mainBall = ball;
  if (ball) main_ball_released_ = ball->onDestroyPoolInstance.Add([this] { OnDestroyMainBall(); });
}

void BallManager::OnDestroyMainBall() {
  main_ball_released_ = engine::Subscription();
  mainBall.reset();
}

void BallManager::Awake() { RegisterSingleton(Instance, this); }

void BallMovementManager::NotifyBallHitBlock(Block&) {
  isHitting = true;
  remainingTimeBeforeCanHitAgain = currentDelayBetweenHits;
}

void BallMovementManager::Awake() { RegisterSingleton(Instance, this); }

void BallMovementManager::FixedUpdate() {
  if (!isHitting) return;
  remainingTimeBeforeCanHitAgain -= engine::Time::fixedDeltaTime();
  // With a delay of 0.15 and steps of 0.02, the eighth step ends the pause. isHitting starts true
  // with no time left, so the first step clears it.
  if (remainingTimeBeforeCanHitAgain <= 0) {
    remainingTimeBeforeCanHitAgain = 0;
    isHitting = false;
  }
}

}  // namespace game::runner
