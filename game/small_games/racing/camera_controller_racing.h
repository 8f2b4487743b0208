#pragma once
// The racing camera: follows the player's car from a fixed offset, slides sideways with
// its lane changes, shakes on a crash and then zooms in on the wreck.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/subscription.h"
#include "engine/render/camera.h"
#include "engine/routine/routine.h"
#include "game/small_games/racing/game_state.h"

namespace game {

class CameraControllerRacing : public engine::Behaviour {
 public:
  engine::WeakRef<engine::Transform> playerTransform;
  engine::Vector3 velocity{0, 0, 0};
  engine::Vector3 originalDistance{0, 0, 0};
  float smoothTime = 0.1f;
  float shakeDuration = 0.1f;
  float shakeAmount = 0.2f;
  float decreaseFactor = 0.3f;
  engine::Vector3 originalPos{0, 0, 0};
  float currentShakeDuration = 0;
  engine::WeakRef<engine::Camera> mainCam;
  engine::Vector3 defaultPlayerInViewport{0, 0, 0};
  engine::Vector3 defaultEulerAngles{0, 0, 0};
  float defaultFOV = 60;
  float zoomInFov = 40;

  void Start() override;
  void LateUpdate() override;

  // direction +1: TurnRight, -1: TurnLeft.
  engine::Routine Turn(int direction);
  engine::Routine Shake();
  engine::Routine ZoomIn();

  void MoveLeft() { StartRoutine(Turn(-1)); }
  void MoveRight() { StartRoutine(Turn(1)); }
  void ShakeCamera() { StartRoutine(Shake()); }
  void FixPosition();

  void OnPlayerDie() { StartRoutine(ZoomIn()); }
  void OnGameStateChanged(GameState newState, GameState oldState);

 private:
  engine::ResetOnCopy<engine::Subscription> player_died_, state_changed_;
};

}  // namespace game
