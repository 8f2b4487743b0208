/*
 * Shrinks its object a little each frame and destroys it at scale zero.
 */
#include "game/baby_home/care_rooms/cursor_animation.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace game {

void CursorAnimation::Update() {
  timer += SPEED * engine::Time::deltaTime();
  // With SPEED 1.5, 0.4 s brings timer to 0.6 and the scale to 0.4. The clamp keeps a long last
  // frame from giving a negative scale.
  scaleValue = 1 - std::clamp(timer, 0.0f, 1.0f);
  transform()->localScale = engine::Vector3{scaleValue, scaleValue, scaleValue};
  if (scaleValue <= 0) engine::Destroy(gameObject());
}

}  // namespace game
