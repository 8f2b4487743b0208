/*
 * Drives a traffic car by physics steps and lets it change lanes or be thrown by a crash.
 * FixedUpdate moves the body and looks ahead with a ray; on a hit, CheckAndTurn may start Turn and
 * Rotate side by side. Both set isTurning, which holds back further looks, and both watch
 * stopTurn. A crash sets stopMoving and stopTurn, and PrepareSpawn clears them so the car can
 * drive again.
 */
#include "game/small_games/racing/car_controller.h"

#include <utility>

#include "engine/core/transform.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/small_games/racing/car_rules.h"
#include "game/small_games/racing/game_manager_racing.h"
#include "game/small_games/racing/racing_motion.h"
#include "game/small_games/racing/racing_tags.h"

namespace game {
namespace {

// Also passed to ChooseLaneChange as its probe, so the choice of lane uses the same kind of ray as
// the look ahead.
bool RayHits(const engine::Vector3& origin, const engine::Vector3& direction, float length) {
  return engine::Physics::Raycast(origin, direction, length).has_value();
}

}  // namespace

// Sets the rotation and movingDirection together, so a car never drives against the way it faces.
void CarController::Face() {
  transform()->SetRotation(isReverseCar ? engine::Quat::Euler(0, 180, 0) : engine::Quat::identity);
  movingDirection = isReverseCar ? engine::Vec3::back : engine::Vec3::forward;
}

void CarController::PrepareSpawn(float newSpeed, float newTurnTime, bool reverse) {
  speed = newSpeed;
  turnTime = newTurnTime;
  isReverseCar = reverse;
  stopMoving = false;
  stopTurn = false;
  isTurning = false;
  // Must follow the assignment of isReverseCar, which it reads.
  Face();
  // Looks the body up instead of using rigid, which is empty until Start has run. Clearing both
  // velocities removes the motion left from an earlier crash.
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    body->constraints = DRIVING_CONSTRAINTS;
    body->velocity = engine::Vec3::zero;
    body->angularVelocity = engine::Vec3::zero;
  }
}

void CarController::Start() {
  rigid = GetComponent<engine::Rigidbody>();
  Face();
}

void CarController::FixedUpdate() {
  engine::Rigidbody* body = rigid.get();
  if (!body) return;
  const engine::Vector3 position = body->position();
  // speed is in units per second: 20 with a step of 0.02 moves the car 0.4.
  if (!stopMoving) body->MovePosition(position + movingDirection * speed * engine::Time::fixedDeltaTime());
  // Reverse cars keep their lane, and a car already turning or crashed does not look for a new
  // one.
  if (isReverseCar || stopTurn || isTurning) return;
  if (RayHits(position + engine::Vector3{0, 0.5f, 0}, movingDirection, LOOK_AHEAD)) CheckAndTurn();
}

void CarController::CheckAndTurn() {
  // The result is a signed sideways distance, which Turn adds to the current x; 0 means stay in
  // the lane.
  const float move = car_rules::ChooseLaneChange(transform()->position(), engine::Random::value(), RayHits);
  if (move == 0) return;
  StartRoutine(Turn(move));
  // Rotate negates the angle, so a move towards positive x passes -15 and yaws the car by +15
  // degrees.
  StartRoutine(Rotate(move > 0 ? -15.0f : 15.0f));
}

engine::Routine CarController::Turn(float x) {
  isTurning = true;
  const float startX = transform()->position().x;
  engine::Routine slide = racing_motion::SlideX(transform(), startX, startX + x, turnTime, [this] { return stopTurn; });
  co_await std::move(slide);
  isTurning = false;
}

engine::Routine CarController::Rotate(float angle) {
  isTurning = true;
  engine::Routine tilt = racing_motion::TiltAndBack(transform(), engine::Quat::Euler(0, -angle, 0), turnTime / 2,
                                                    [this] { return stopTurn; });
  co_await std::move(tilt);
  isTurning = false;
}

// Reacts to another car, and to the player only while no race is running. stopMoving lets just the
// first such hit count until the next PrepareSpawn.
void CarController::OnCollisionEnter(const engine::Collision& collision) {
  if (stopMoving || !collision.gameObject) return;
  const bool car = collision.gameObject->CompareTag(RacingTags::CAR);
  const bool idlePlayer = collision.gameObject->CompareTag(RacingTags::PLAYER) && !GameManagerRacing::RacePlaying();
  if (!car && !idlePlayer) return;
  // The vector points from the other object to this car, so the push is away from it.
  StartRoutine(AddForce(transform()->position() - collision.transform->position()));
  // Ends the MovePosition calls in FixedUpdate, leaving the body to the crash forces.
  stopMoving = true;
  stopTurn = true;
}

engine::Routine CarController::AddForce(engine::Vector3 dirCollision) {
  // The added 6 makes the push mostly upward: (2, 0, 0) becomes (2, 6, 0), which normalises to
  // about (0.32, 0.95, 0).
  engine::Vector3 lift = dirCollision + engine::Vector3{0, 6, 0};
  const float length = glm::length(lift);
  // Avoids a division by zero when the offset cancels the added lift.
  lift = length > 0.00001f ? lift / length : engine::Vec3::zero;
  for (int step = 0; step < 2; ++step) {
    co_await engine::FixedStep();
    // Fetched again in each step, since the body may be gone after the wait.
    if (engine::Rigidbody* body = rigid.get()) {
      body->AddForce(lift * 100.0f);
      // Uses the offset at its full length, so the spin grows with the distance between the two
      // centres while the push does not.
      body->AddTorque(dirCollision * 40.0f);
    }
  }
}

}  // namespace game
