/*
 * Moves the racing camera after the player's car and plays its crash effects. Start measures the
 * placed view, that is the field of view, the angles and the offset to the car, and later code
 * returns to these values, so the camera must stand correctly by then. LateUpdate follows the car,
 * while Turn, Shake and ZoomIn run as routines over several frames. The player's death starts
 * ZoomIn, and the change to Playing restores the view.
 */
#include "game/small_games/racing/camera_controller_racing.h"

#include <cmath>
#include <utility>

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/time/mathf.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/small_games/racing/car_rules.h"
#include "game/small_games/racing/game_manager_racing.h"
#include "game/small_games/racing/player_controller_racing.h"
#include "game/small_games/racing/racing_motion.h"

namespace game {
namespace {

// Draws points in a cube and rejects those outside the unit sphere, which keeps the spread even in
// all directions. About 52% of draws are accepted, so the loop is short.
engine::Vector3 InsideUnitSphere() {
  while (true) {
    const engine::Vector3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                            engine::Random::Range(-1.0f, 1.0f)};
    if (glm::dot(p, p) <= 1) return p;
  }
}

}  // namespace

void CameraControllerRacing::Start() {
  mainCam = GetComponent<engine::Camera>();
  engine::Camera* camera = mainCam.get();
  engine::Transform* player = playerTransform.get();
  // Without both objects no default can be measured, so the events are not subscribed to either.
  if (!camera || !player) {
    engine::Log::Error("CameraControllerRacing: needs its camera and the player's car");
    return;
  }
  defaultFOV = camera->fieldOfView;
  defaultPlayerInViewport = camera->WorldToViewportPoint(player->position());
  defaultEulerAngles = transform()->localEulerAngles();
  originalDistance = transform()->position() - player->position();
  // Subscribed last, when the defaults that the handlers restore are already stored.
  player_died_ = PlayerControllerRacing::PlayerDied->Add([this] { OnPlayerDie(); });
  state_changed_ = GameManagerRacing::GameStateChanged->Add(
      [this](GameState now, GameState old) { OnGameStateChanged(now, old); });
}

void CameraControllerRacing::LateUpdate() {
  engine::Transform* player = playerTransform.get();
  GameManagerRacing* race = GameManagerRacing::Instance.get();
  if (!player || !race) return;
  const bool playing = race->gameState() == GameState::Playing;
  if (!playing && !race->cameraAlwaysfollowPlayer) return;
  const engine::Vector3 target = player->position() + originalDistance;
  // velocity carries SmoothDamp's speed from frame to frame. The follow is tight during a race and
  // slower, at 0.5, outside it; INFINITY sets no speed limit.
  transform()->SetPosition(engine::Vec::SmoothDamp(transform()->position(), target, velocity,
                                                   playing ? smoothTime : 0.5f, INFINITY,
                                                   engine::Time::deltaTime()));
}

engine::Routine CameraControllerRacing::Turn(int direction) {
  const std::optional<float> end = car_rules::LaneAfterTurn(transform()->position().x, direction);
  GameManagerRacing* race = GameManagerRacing::Instance.get();
  // No target lane for this turn means no movement.
  if (!end || !race) co_return;
  // Starts from the nearest lane instead of the exact x, which may lie between lanes during a
  // follow or shake. The last argument tells the slide when the race is no longer running.
  engine::Routine slide = racing_motion::SlideX(transform(), car_rules::NearestLane(transform()->position().x),
                                                *end, race->turnTimeUser, [] { return !GameManagerRacing::RacePlaying(); });
  co_await std::move(slide);
}

engine::Routine CameraControllerRacing::Shake() {
  originalPos = transform()->position();
  currentShakeDuration = shakeDuration;
  while (currentShakeDuration > 0) {
    originalPos = transform()->position();
    transform()->SetPosition(originalPos + InsideUnitSphere() * shakeAmount);
    // With the default values the shake lasts about 0.1 / 0.3 = 0.33 seconds.
    currentShakeDuration -= engine::Time::deltaTime() * decreaseFactor;
    co_await engine::NextFrame();
  }
  // Takes back the last random offset.
  transform()->SetPosition(originalPos);
}

// Works in two phases: it narrows the field of view, then tilts the camera to keep the car at its
// usual height in the picture until a race is running.
engine::Routine CameraControllerRacing::ZoomIn() {
  engine::Camera* camera = mainCam.get();
  if (!camera) co_return;
  float f = camera->fieldOfView;
  while (f > zoomInFov) {
    co_await engine::NextFrame();
    if (!mainCam) co_return;
    // The step is per frame, not per second: from 60 to 40 takes 10 frames.
    f -= 2;
    mainCam->fieldOfView = f;
  }
  while (!GameManagerRacing::RacePlaying()) {
    co_await engine::NextFrame();
    engine::Transform* player = playerTransform.get();
    if (!mainCam || !player) co_return;
    engine::Vector3 angles = transform()->localEulerAngles();
    // Corrects 0.8 degrees per unit of viewport error in each frame: a car at 0.3 instead of 0.4
    // adds 0.08 degrees.
    angles.x += (defaultPlayerInViewport.y - mainCam->WorldToViewportPoint(player->position()).y) * 0.8f;
    transform()->SetLocalEulerAngles(angles);
  }
}

// Undoes what ZoomIn did to the field of view and the angles; other state changes are ignored.
void CameraControllerRacing::OnGameStateChanged(GameState newState, GameState) {
  if (newState != GameState::Playing) return;
  if (engine::Camera* camera = mainCam.get()) camera->fieldOfView = defaultFOV;
  transform()->SetLocalEulerAngles(defaultEulerAngles);
}

// Jumps straight to the follow position, without the smoothing of LateUpdate.
void CameraControllerRacing::FixPosition() {
  if (engine::Transform* player = playerTransform.get()) transform()->SetPosition(player->position() + originalDistance);
}

}  // namespace game
