#pragma once
// The head the camera follows, and the hit pause: after a hit the next one waits
// `currentDelayBetweenHits` seconds of physics steps.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/runtime_value.h"
#include "engine/core/subscription.h"

namespace game::runner {

class Ball;
class Block;

class BallManager : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<BallManager> Instance;

  // The head, or none once it is parked in its pool.
  Ball* MainBall() const;
  void SetMainBall(Ball* ball);
  void OnDestroyMainBall();

  void Awake() override;

 private:
  engine::WeakRef<Ball> mainBall;
  engine::ResetOnCopy<engine::Subscription> main_ball_released_;
};

class BallMovementManager : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<BallMovementManager> Instance;

  // Seconds.
  float currentDelayBetweenHits = 0.15f;
  bool isHitting = true;
  float remainingTimeBeforeCanHitAgain = 0;

  bool CanHit() const { return !isHitting; }
  void NotifyBallHitBlock(Block& block);

  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace game::runner
