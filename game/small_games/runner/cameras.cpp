/*
 * Moves the camera after the chain's head and fits the view and its side walls to a fixed world
 * width. The follower runs in the physics step and changes only the height. The other behaviour
 * places the walls once at start, then sets the orthographic size every frame from the screen's
 * proportions.
 */
#include "game/small_games/runner/cameras.h"

#include <limits>

#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/time/mathf.h"
#include "engine/time/time.h"
#include "game/small_games/runner/ball.h"
#include "game/small_games/runner/ball_managers.h"

namespace game::runner {

// Replaces whatever offset was set before the start.
void CameraFollowController::Start() { offset = 5; }

void CameraFollowController::FixedUpdate() {
  BallManager* manager = BallManager::Instance.get();
  Ball* head = manager ? manager->MainBall() : nullptr;
  if (!head) return;
  engine::Vector3 position = transform()->position();
  // Smooths the point `offset` below the camera, not the camera itself: a camera at y 12 compares
  // 7 with the head's height. currentVelocity carries over between steps, so nothing else may
  // reset it.
  const float y = engine::Mathf::SmoothDamp(position.y - offset, head->transform()->position().y, currentVelocity,
                                            smoothTime, std::numeric_limits<float>::infinity(),
                                            engine::Time::fixedDeltaTime());
  position.y = y + offset;
  transform()->SetPosition(position);
}

void CameraAdaptSizeToKeepSameWidth::Start() {
  if (engine::Screen::width() == 0) return;
  // A width of 10.8 on a 1080 x 1920 screen gives a height of 19.2.
  const float visibleHeight =
      width * static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
  const float depth = -transform()->position().z;
  // Half a wall is added so the inner face lies on the view's edge: centre 5.9, face 5.4.
  const float side = width / 2 + WALL_WIDTH / 2;
  // Deep enough for the physics world; the field lies in one plane, so depth does not matter.
  const engine::Vector3 size{WALL_WIDTH, visibleHeight, 1};
  if (LeftBoxCollider) {
    LeftBoxCollider->size = size;
    LeftBoxCollider->transform()->localPosition = {-side, 0, depth};
  }
  if (RightBoxCollider) {
    RightBoxCollider->size = size;
    RightBoxCollider->transform()->localPosition = {side, 0, depth};
  }
}

void CameraAdaptSizeToKeepSameWidth::LateUpdate() {
  if (!cameraComponent || engine::Screen::width() == 0) return;
  // Orthographic size is half the visible height, hence the 0.5.
  cameraComponent->orthographicSize =
      width * 0.5f * static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
}

}  // namespace game::runner
