#pragma once
// The kids room's ball shadow: the bonus room's, at the kids room's height.
#include "game/baby_home/care_rooms/ball_shadow_stroller.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"

namespace game {

class BallShadow : public BallShadowStroller {
 public:
  BallShadow() : BallShadowStroller(MainPrefsKidsRoom::Y_BALL_SHADOW) {}
};

}  // namespace game
