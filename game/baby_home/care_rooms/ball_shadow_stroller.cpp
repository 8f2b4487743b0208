#include "game/baby_home/care_rooms/ball_shadow_stroller.h"

#include "game/baby_home/care_rooms/main_prefs_stroller_room.h"

namespace game {

void BallShadowStroller::Follow() {
  if (!ballTransform) return;
  const engine::Vector3 ball = ballTransform->localPosition;
  shadowPosition = {ball.x, MainPrefsStrollerRoom::Y_BALL_SHADOW, ball.z};
  transform()->localPosition = shadowPosition;
}

}  // namespace game
