/*
 * Puts the shadow at the ball's local x and z but at a fixed height, so both need the same parent
 * space.
 */
#include "game/baby_home/care_rooms/ball_shadow_stroller.h"

#include "game/baby_home/care_rooms/main_prefs_stroller_room.h"

namespace game {

BallShadowStroller::BallShadowStroller() : BallShadowStroller(MainPrefsStrollerRoom::Y_BALL_SHADOW) {}

void BallShadowStroller::Follow() {
  if (!ballTransform) return;
  const engine::Vector3 ball = ballTransform->localPosition;
  shadowPosition = {ball.x, height_, ball.z};
  transform()->localPosition = shadowPosition;
}

}  // namespace game
