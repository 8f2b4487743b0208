/*
 * Drives the player's car: physics steps turn currentSpeed into forward velocity, while frame
 * updates read swipes and start lane changes, tilts and boosts. The speed is shared by the opening
 * ramp, the boost and the slow drain back to playerSpeed, and finishTurn decides whether a swipe
 * is read. Touching gold pays the purse. Hitting a car costs health and, when fatal, raises the
 * event that the race manager answers with GameOver. The update, trigger and collision handlers do
 * nothing unless a race is playing.
 */
#include "game/small_games/racing/player_controller_racing.h"

#include <cmath>
#include <utility>

#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "game/small_games/racing/camera_controller_racing.h"
#include "game/small_games/racing/car_controller.h"
#include "game/small_games/racing/car_rules.h"
#include "game/small_games/racing/character_manager_racing.h"
#include "game/small_games/racing/coin_manager_racing.h"
#include "game/small_games/racing/game_manager_racing.h"
#include "game/small_games/racing/racing_motion.h"
#include "game/small_games/racing/racing_tags.h"
#include "game/small_games/racing/sound_manager_racing.h"

namespace game {

using Kestrum::SoundManagerRacing;

bool PlayerControllerRacing::Playing() const { return GameManagerRacing::RacePlaying(); }

void PlayerControllerRacing::ShowBoost(bool show) {
  if (engine::GameObject* effect = particle.get(); effect && effect->activeSelf() != show) effect->SetActive(show);
}

void PlayerControllerRacing::TakeSelectedLook() {
  Kestrum::CharacterManagerRacing* cars = Kestrum::CharacterManagerRacing::Instance.get();
  engine::GameObject* look = cars ? cars->SelectedCharacter() : nullptr;
  // With no manager or no selected look the car keeps its present mesh and paint.
  if (!look) return;
  auto* from = look->GetComponent<engine::MeshFilter>();
  auto* to = GetComponent<engine::MeshFilter>();
  if (from && to) to->sharedMesh = from->sharedMesh;
  auto* paint = look->GetComponent<engine::MeshRenderer>();
  if (auto* renderer = GetComponent<engine::MeshRenderer>(); paint && renderer)
    renderer->SetSharedMaterial(paint->sharedMaterial());
}

void PlayerControllerRacing::Start() {
  TakeSelectedLook();
  if (auto* renderer = GetComponent<engine::MeshRenderer>(); renderer && renderer->material())
    renderer->material()->shader = curvedWorld;
  finishTurn = true;
  if (GameManagerRacing* race = GameManagerRacing::Instance.get()) currentSpeed = race->initialSpeed;
  rigid = GetComponent<engine::Rigidbody>();
  ShowBoost(false);
  StartRoutine(IncreaseCurrentSpeed());
  if (engine::Rigidbody* body = rigid.get()) {
    body->maxAngularVelocity = maxAngularVelocity;
    body->ResetCenterOfMass();
  }
}

engine::Routine PlayerControllerRacing::IncreaseCurrentSpeed() {
  while (true) {
    GameManagerRacing* race = GameManagerRacing::Instance.get();
    if (!race) co_return;
    // The ramp ends on exactly playerSpeed, whether the speed has reached it, passed it, or the
    // race is not playing.
    if (currentSpeed >= race->playerSpeed || !Playing()) {
      currentSpeed = race->playerSpeed;
      co_return;
    }
    currentSpeed += race->increaseSpeedFactor * engine::Time::deltaTime();
    co_await engine::Seconds(0.5);
  }
}

void PlayerControllerRacing::FixedUpdate() {
  if (!Playing()) return;
  // Replaces the whole velocity, so sideways drift and falling are wiped out on each step during
  // play. Lane changes therefore go through Turn, which slides the transform.
  if (engine::Rigidbody* body = rigid.get()) body->velocity = {0, 0, currentSpeed};
  if (engine::GameObject* effect = particle.get())
    effect->transform()->SetPosition(transform()->position() + engine::Vector3{0, 0, 30});
}

void PlayerControllerRacing::Update() {
  if (!Playing()) return;
  // Playing() is true only when a manager is there, so the pointer is not null here.
  const GameManagerRacing& race = *GameManagerRacing::Instance.get();
  // Presses and releases are ignored while a turn has finishTurn lowered; Turn and Rotate must
  // raise it on every way out, or steering would stay dead.
  if (finishTurn) {
    if (engine::Input::GetMouseButtonDown(0)) mouseDownPosition = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonUp(0)) ReadRelease(race);
  }
  // Extra speed is held for a second after the last release, then drained. With a factor of 150
  // and frames of 1/30 s it loses 0.5 a frame, and the effect goes off once the speed is no longer
  // above playerSpeed.
  if (std::fabs(engine::Time::time() - timeAtMouseUp) >= 1) {
    if (currentSpeed > race.playerSpeed)
      currentSpeed -= race.increaseSpeedFactor * engine::Time::deltaTime() / 10;
    else
      ShowBoost(false);
  }
}

void PlayerControllerRacing::ReadRelease(const GameManagerRacing& race) {
  mouseUpPosition = engine::Input::mousePosition();
  // Start minus end, so a swipe to the right is negative. Dividing by the screen size matches the
  // thresholds, which are fractions: 100 pixels on a width of 1000 give 0.1, beyond a threshold of
  // 0.09.
  xDistance = (mouseDownPosition.x - mouseUpPosition.x) / static_cast<float>(engine::Screen::width());
  // Noted for each release that is read, swipe or not, so even a plain tap restarts the one-second
  // hold in Update.
  timeAtMouseUp = engine::Time::time();
  yDistance = (mouseDownPosition.y - mouseUpPosition.y) / static_cast<float>(engine::Screen::height());
  const car_rules::SwipeAction action = car_rules::ActionForRelease(
      xDistance, yDistance, mouseDownPosition.x, race.horizontalThresholdSwipe, race.verticalThresholdSwipe);
  if (action.boost) {
    ShowBoost(true);
    // A single step: with a factor of 150 and a frame of 1/30 s it adds 5, which Update later
    // drains in about ten frames.
    currentSpeed += race.increaseSpeedFactor * engine::Time::deltaTime();
  }
  if (action.turn == 0) return;
  StartRoutine(Turn(action.turn));
  // Runs beside the slide. The sign of the turn picks the side: with a rotateAngle of 15, a right
  // turn gives 15 and a left turn -15.
  StartRoutine(Rotate(static_cast<float>(action.turn) * race.rotateAngle));
  if (CameraControllerRacing* camera = cameraController.get()) {
    if (action.turn > 0)
      camera->MoveRight();
    else
      camera->MoveLeft();
  }
}

engine::Routine PlayerControllerRacing::Turn(int direction) {
  finishTurn = false;
  co_await engine::FixedStep();
  // Empty when there is no lane to go to on that side; the turn is then dropped and input opens
  // again.
  const std::optional<float> end = car_rules::LaneAfterTurn(transform()->position().x, direction);
  GameManagerRacing* race = GameManagerRacing::Instance.get();
  if (!end || !race) {
    finishTurn = true;
    co_return;
  }
  // Starts from the nearest lane and not from the raw x, so a small offset is not carried into the
  // slide.
  engine::Routine slide = racing_motion::SlideX(transform(), car_rules::NearestLane(transform()->position().x),
                                                *end, race->turnTimeUser, [] { return false; });
  co_await std::move(slide);
  finishTurn = true;
}

engine::Routine PlayerControllerRacing::Rotate(float angle) {
  finishTurn = false;
  co_await engine::FixedStep();
  GameManagerRacing* race = GameManagerRacing::Instance.get();
  const float x = transform()->position().x;
  if (!race || x >= car_rules::EDGE_LANE || x <= -car_rules::EDGE_LANE) {
    finishTurn = true;
    co_return;
  }
  engine::Routine tilt = racing_motion::TiltAndBack(transform(), engine::Quat::Euler(0, angle, 0),
                                                    race->turnTimeUser / 2, [] { return false; });
  co_await std::move(tilt);
  finishTurn = true;
}

void PlayerControllerRacing::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* gold = other.gameObject();
  if (!Playing() || !gold->CompareTag(RacingTags::GOLD)) return;
  if (Kestrum::CoinManagerRacing* purse = Kestrum::CoinManagerRacing::Instance.get()) {
    purse->AddCoins(1);
    gold->SetActive(false);
    // The purse's object is the gold pool, so SpawnGold can hand this piece out again.
    gold->SetParent(purse->gameObject());
  }
  if (SoundManagerRacing* sounds = SoundManagerRacing::Instance.get()) sounds->PlaySound(sounds->hitGold);
}

void PlayerControllerRacing::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject;
  if (!Playing() || !other || !other->CompareTag(RacingTags::CAR)) return;
  const GameManagerRacing& race = *GameManagerRacing::Instance.get();
  // Despite its name this is the running health: an impulse of (3, 0, 4) has length 5 and takes 5
  // off.
  initialHealth -= glm::length(collision.impulse);
  const engine::Vector3 toOther = collision.transform->position() - transform()->position();
  const float distance = glm::length(toOther);
  // Two bodies at the same point have no direction between them; zero avoids the division and
  // later gives no torque.
  const engine::Vector3 dir = distance > 0.00001f ? toOther / distance : engine::Vec3::zero;
  if (auto* car = other->GetComponentInParent<CarController>()) {
    car->stopMoving = true;
    car->stopTurn = true;
    // Freed of its constraints, the struck car can be thrown about by the physics; the two flags
    // above tell its controller to stop driving and turning.
    if (engine::Rigidbody* body = car->rigid.get()) body->constraints = engine::RigidbodyConstraints::None;
  }
  engine::Rigidbody* body = rigid.get();
  if (car_rules::IsFatalHit(initialHealth, currentSpeed, race.playerSpeed)) {
    if (SoundManagerRacing* sounds = SoundManagerRacing::Instance.get()) sounds->PlaySound(sounds->gameOver);
    // Raising the event moves the race to GameOver, after which FixedUpdate no longer rewrites the
    // velocity, so the push and spin below can play out.
    Die();
    if (CameraControllerRacing* camera = cameraController.get()) camera->ShakeCamera();
    ShowBoost(false);
    if (body) body->constraints = engine::RigidbodyConstraints::None;
    StartRoutine(AddForce(dir));
  }
  if (body) {
    // Pushes away from the other car: one on the left, with a negative x, gives +40. The forward
    // part shrinks with speed: at 60 it is (200 - 60) * 2 = 280.
    const float side = toOther.x < 0 ? 40.0f : -40.0f;
    body->AddForce({side, 0, (200 - currentSpeed) * 2}, engine::ForceMode::Impulse);
  }
}

void PlayerControllerRacing::Die() { PlayerDied->Raise(); }

// Applies torque against the hit direction over two physics steps, then sets each axis that turns
// at all to full spin, keeping its sign: (0.2, -1, 0) becomes (max, -max, 0). The body is fetched
// anew after each wait, since it may have gone meanwhile.
engine::Routine PlayerControllerRacing::AddForce(engine::Vector3 dirCollision) {
  for (int step = 0; step < 2; ++step) {
    co_await engine::FixedStep();
    if (engine::Rigidbody* body = rigid.get()) body->AddTorque(dirCollision * -500.0f);
  }
  co_await engine::EndOfFrame();
  engine::Rigidbody* body = rigid.get();
  if (!body) co_return;
  auto spin = [this](float w) { return w > 0 ? maxAngularVelocity : w < 0 ? -maxAngularVelocity : 0.0f; };
  body->angularVelocity = {spin(body->angularVelocity.x), spin(body->angularVelocity.y),
                           spin(body->angularVelocity.z)};
}

}  // namespace game
