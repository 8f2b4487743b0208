/*
 * Keeps the chain of balls and the trail they follow. LaunchSnake fills the chain and starts the
 * trail at the head; after that LateUpdate extends the trail to the head's position and lays the
 * followers along it. A hit removes the front ball and promotes the next one, and losing the last
 * ball ends the game.
 */
#include "game/small_games/runner/ball_snake.h"

#include <string>

#include "engine/prefs/prefs.h"
#include "game/small_games/runner/ball.h"
#include "game/small_games/runner/ball_managers.h"
#include "game/small_games/runner/chain_rules.h"
#include "game/small_games/runner/factories.h"
#include "game/small_games/runner/game_controller.h"
#include "game/small_games/runner/runner_singleton.h"
#include "game/small_games/runner/score_manager.h"

namespace game::runner {

using engine::Vector3;

void BallSnake::Awake() { RegisterSingleton(Instance, this); }

void BallSnake::Start() { LaunchSnake(transform()->position()); }

void BallSnake::LaunchSnake(const Vector3& position) {
  points.clear();
  balls.clear();
  CreateBalls(startBallCount);
  SetMainBall();
  Ball* head = Head();
  if (!head) return;
  head->movementController->SetPosition_Physical(position);
  points.push_back(head->movementController->Position_Visual());
  points.push_back(points.front());
}

void BallSnake::CreateBalls(int ballCount) {
  BallFactory* factory = BallFactory::Instance.get();
  if (!factory) return;
  for (int i = 0; i < ballCount; ++i) {
    Ball* ball = factory->CreateBall();
    // A factory that runs out leaves a shorter chain. With no ball at all LaunchSnake stops before
    // adding trail points, and UpdateSnake then does nothing.
    if (!ball) return;
    ball->ballSnake = this;
    // Every ball starts with steering off; SetMainBall only switches it on, for the head.
    if (ball->movementController) ball->movementController->SetActive(false);
    balls.emplace_back(ball);
  }
}

void BallSnake::SetMainBall() {
  mainBall = Head();
  if (BallManager* manager = BallManager::Instance.get()) manager->SetMainBall(mainBall.get());
  if (mainBall && mainBall->movementController) mainBall->movementController->SetActive(true);
}

void BallSnake::LateUpdate() {
  if (mainBall) transform()->SetPosition(mainBall->transform()->position());
  UpdateText();
  UpdateSnake();
}

void BallSnake::UpdateText() {
  engine::TextMesh* label = valueTextComponent.get();
  if (!label) return;
  label->gameObject()->SetActive(BallCount() > 0);
  // The head is not counted: five balls read "4", and a lone head reads "0".
  label->text = std::to_string(BallCount() - 1);
  if (mainBall) transform()->SetPosition(mainBall->transform()->position());
}

void BallSnake::UpdateSnake() {
  if (points.empty() || !mainBall) return;
  chain_rules::AdvanceTrail(points, mainBall->transform()->position(), trailResolution);
  // Positions are laid for the followers only, hence the offset: with five balls four are
  // requested, and laid[0] goes to balls[1].
  const std::vector<Vector3> laid = chain_rules::LayBalls(points, BallCount() - 1, spacing);
  for (std::size_t i = 0; i < laid.size(); ++i)
    if (Ball* ball = balls[i + 1].get()) ball->transform()->SetPosition(laid[i]);
}

bool BallSnake::CanHit(const Ball* ball) const { return ball && ball == Head(); }

bool BallSnake::Hit(Ball* ball, Block*) {
  if (!CanHit(ball)) return false;
  // Brings the followers up to the head's present position, so that newHead below is not last
  // frame's place.
  UpdateSnake();
  const Vector3 oldHead = ball->transform()->position();
  balls.erase(balls.begin());
  // The last ball has no successor, so the trail and mainBall are left as they are.
  if (balls.empty()) {
    GameOver();
    return true;
  }
  const Vector3 newHead = Head()->transform()->position();
  chain_rules::TrimTrailAhead(points, oldHead, newHead);
  const Vector3 level{oldHead.x, newHead.y, newHead.z};
  ball->transform()->SetPosition(level);
  points.front() = level;
  UpdateSnake();
  SetMainBall();
  return true;
}

void BallSnake::GameOver() {
  ScoreManager* score = ScoreManager::Instance.get();
  const int reached = score ? score->score : 0;
  // Only a higher score is written; equalling the record changes nothing.
  if (reached > engine::Prefs::GetInt(PREF_SNAKE_HIGH_SCORE, 0)) engine::Prefs::SetInt(PREF_SNAKE_HIGH_SCORE, reached);
  if (GameController* controller = GameController::Instance.get()) controller->ShowGameOver(true);
}

}  // namespace game::runner
