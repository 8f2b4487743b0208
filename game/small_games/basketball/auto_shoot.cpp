/*
 * Runs one launching routine while a game is on, steered by the game manager's events: a start
 * picks the interval for the mode and switches launching on, game over clears the flag, and an
 * interval change shortens the wait. Each round of the loop takes a ball from BallPooling, pushes
 * it and starts a second routine that brings that ball back. Start has to run before the first
 * StartGame, since it saves the score mode's interval, which later games would otherwise lose.
 */
#include "game/small_games/basketball/auto_shoot.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/random.h"
#include "game/small_games/basketball/ball_flags.h"
#include "game/small_games/basketball/ball_pooling.h"
#include "game/small_games/basketball/basketball_rules.h"
#include "game/small_games/basketball/game_manager.h"

namespace game::basketball {

void AutoShoot::OnEnable() {
  game_start_ = GameManager::OnGameStart->Add([this](GameType mode) { StartGame(mode); });
  game_over_ = GameManager::OnGameOver->Add([this] { GameIsOver(); });
  interval_changed_ = GameManager::OnTimeInterVallChanged->Add([this](float s) { ChangeShootIntervall(s); });
}

void AutoShoot::OnDisable() {
  game_start_ = engine::Subscription();
  game_over_ = engine::Subscription();
  interval_changed_ = engine::Subscription();
}

void AutoShoot::Start() {
  if (spawnPoints.empty()) engine::Log::Warning("Please set the Spawnpoint..");
  startShooting = false;
  startIntervall = intervall;
}

void AutoShoot::StartGame(GameType mode) {
  intervall = mode == GameType::ScoreMode ? startIntervall : intervall_timeMode;
  UnPauseShootBall();
}

void AutoShoot::UnPauseShootBall() {
  startShooting = true;
  // The loop reads the flag only after its wait: with 3 s between balls, a pause at 1 s and a
  // resume at 2 s leave the old routine running and the next ball due at 3 s.
  if (!shooting_.IsRunning()) shooting_ = StartRoutine(ShootBall());
}

void AutoShoot::ChangeShootIntervall(float seconds) {
  if (intervall <= minIntervall) {
    engine::Log::Warning("Min Shooting Intervall reached: " + std::to_string(minIntervall));
    return;
  }
  // With a minimum of 1, 1.2 less 0.5 stops at 1, and the next call only logs. A wait already
  // begun keeps its old length.
  intervall = ShortenedInterval(intervall, seconds, minIntervall);
  engine::Log::Warning("Intervall changed to:" + std::to_string(intervall));
}

engine::Routine AutoShoot::ShootBall() {
  co_await engine::Seconds(0);
  while (startShooting) {
    if (engine::Rigidbody* body = GetNextBall()) {
      body->isKinematic = false;
      body->AddForce({static_cast<float>(forceX), static_cast<float>(forceY), static_cast<float>(forceZ)},
                     engine::ForceMode::Force);
      body->AddTorque({45, 0, 0}, engine::ForceMode::Impulse);
      StartRoutine(RemoveBall(body->gameObject()));
      GameManager* game = GameManager::instance.get();
      if (game && game->audioBallSpawn) game->audioBallSpawn->Play();
    }
    co_await engine::Seconds(intervall);
  }
}

engine::Rigidbody* AutoShoot::GetNextBall() {
  BallPooling* pool = BallPooling::instance.get();
  if (!pool || spawnPoints.empty()) return nullptr;
  engine::GameObject* point = spawnPoints[engine::Random::Pick(spawnPoints.size())].get();
  GameManager* game = GameManager::instance.get();
  // Without a manager, or below difficulty 2, the roll is not made and an ordinary ball is asked
  // for.
  const bool special = game && game->difficultyLevel >= 2 && engine::Random::Range(1, 6) == 2;
  engine::GameObject* ball = special ? pool->GetSpecialBall() : pool->GetRandomBall();
  if (!ball || !point) return nullptr;
  ball->transform()->SetPosition(point->transform()->position());
  ball->transform()->SetRotation(point->transform()->rotation());
  // Place and flags are set before the ball is switched on, so it neither shows at its old spot
  // nor brings an old ring touch along.
  if (auto* flags = ball->GetComponent<BallFlags>()) flags->Reset();
  ball->SetActive(true);
  if (auto* collider = ball->GetComponent<engine::Collider>()) collider->isTrigger = false;
  auto* body = ball->GetComponent<engine::Rigidbody>();
  if (!body) return nullptr;
  body->velocity = {0, 0, 0};
  body->angularVelocity = {0, 0, 0};
  return body;
}

engine::Routine AutoShoot::RemoveBall(engine::WeakRef<engine::GameObject> ball) {
  co_await engine::Seconds(BALL_LIFETIME);
  // The ball may have been destroyed during the wait; the weak reference then reads as empty.
  if (!ball) co_return;
  ball->SetActive(false);
  if (BallPooling* pool = BallPooling::instance.get()) pool->ReturnBlockToQueue(ball.get());
}

}  // namespace game::basketball
