/*
 * Steers the head in physics steps and handles a ball lost to a block. FixedUpdate turns pointer
 * movement into sideways velocity on top of a constant climb, for a ball whose movement is active.
 * Ball::Hit adds the point, places the effect, lets the snake choose its next head and then gives
 * the ball back to its pool.
 */
#include "game/small_games/runner/ball.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/small_games/runner/ball_fx.h"
#include "game/small_games/runner/ball_snake.h"
#include "game/small_games/runner/chain_rules.h"
#include "game/small_games/runner/factories.h"
#include "game/small_games/runner/score_manager.h"

namespace game::runner {

void BallMovement::SetActive(bool active) {
  bActive = active;
  if (SphereCollider) SphereCollider->SetEnabled(active);
  if (m_Rigidbody) {
    // Clears the speed in both directions, so a body that is switched on again does not resume an
    // old motion.
    m_Rigidbody->velocity = {0, 0, 0};
    m_Rigidbody->SetEnabled(active);
  }
}

engine::Vector3 BallMovement::Position_Visual() const { return transform()->position(); }

void BallMovement::SetPosition_Physical(const engine::Vector3& position) {
  if (m_Rigidbody) m_Rigidbody->SetPosition(position);
  // Setting the object as well lets Position_Visual return the new place at once, as LaunchSnake
  // needs.
  transform()->SetPosition(position);
}

engine::Vector2 BallMovement::PointerWorldPosition() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return {0, 0};
  const engine::Vector2 screen = engine::Input::mousePosition();
  const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {world.x, world.y};
}

void BallMovement::FixedUpdate() {
  if (!bActive || !m_Rigidbody) return;
  Pointer& p = pointer_;
  const float up = static_cast<float>(VerticalSpeed);
  // A press seen first in this step only sets where the drag starts, so the first held
  // step moves by what the finger moved since, never by a stale position.
  if (engine::Input::GetMouseButtonDownSinceFixedStep(0)) {
    p.mousePreviousPos = PointerWorldPosition();
    return;
  }
  if (engine::Input::GetMouseButton(0)) {
    p.mouseCurrentPos = PointerWorldPosition();
    const int sideways = chain_rules::HorizontalSpeed(p.mouseCurrentPos.x - p.mousePreviousPos.x, DragSpeed,
                                                      MinHorizontalSpeed, MaxHorizontalSpeed);
    m_Rigidbody->velocity = {static_cast<float>(sideways), up, 0};
    p.mousePreviousPos = p.mouseCurrentPos;
    return;
  }
  // With no finger down the sideways speed drops to zero at once.
  m_Rigidbody->velocity = {0, up, 0};
}

void Ball::Hit(Block& block) {
  // The point comes first because losing the last ball ends the game inside snake->Hit, which
  // reads the score for the record. The effect is also placed before that call, as it may move
  // this ball.
  if (ScoreManager* score = ScoreManager::Instance.get()) score->AddScore(1);
  if (BallFxFactory* effects = BallFxFactory::Instance.get())
    if (BallFx* fx = effects->CreateBallFx()) fx->transform()->SetPosition(transform()->position());
  if (BallSnake* snake = ballSnake.get()) snake->Hit(this, &block);
  DestroyPoolInstance();
}

}  // namespace game::runner
