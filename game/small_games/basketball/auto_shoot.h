#pragma once
// The launcher: from the game's start it launches a pooled ball from a random launch
// point every `intervall` seconds, each ball living 5 s before it goes back to its
// queue. One launching routine at most runs, so a pause and resume never doubles the
// launch rate.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/subscription.h"
#include "engine/routine/routine.h"
#include "game/small_games/basketball/game_type.h"

namespace engine {
class Rigidbody;
}

namespace game::basketball {

class AutoShoot : public engine::Behaviour {
 public:
  // How long a launched ball flies before it goes back to the pool, seconds.
  static constexpr float BALL_LIFETIME = 5;

  // Scene values.
  int forceX = 0, forceY = 0, forceZ = 0;
  float intervall = 1;
  float intervall_timeMode = 1;
  float minIntervall = 1;
  std::vector<engine::WeakRef<engine::GameObject>> spawnPoints;

  float startIntervall = 1;
  bool startShooting = false;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  bool GetStartShootingFlag() const { return startShooting; }
  void PauseShootBall() { startShooting = false; }
  // Launching on again; a routine still waiting from before goes on, else a new one starts.
  void UnPauseShootBall();

  void StartGame(GameType mode);
  void GameIsOver() { startShooting = false; }
  void ChangeShootIntervall(float seconds);

  // The prepared ball's body: placed on a launch point, switched on, solid, still.
  engine::Rigidbody* GetNextBall();

 private:
  engine::Routine ShootBall();
  engine::Routine RemoveBall(engine::WeakRef<engine::GameObject> ball);

  engine::RoutineHandle shooting_;
  engine::ResetOnCopy<engine::Subscription> game_start_, game_over_, interval_changed_;
};

}  // namespace game::basketball
