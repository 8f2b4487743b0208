/*
 * Times the letters and places them. Update counts only while the particles emit, and Spawn turns
 * their place in the world into a point inside this object's own rectangle, because the letters
 * are UI pictures.
 */
#include "game/baby_home/sleep_letters.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "game/baby_home/hub_effects.h"
#include "game/shared/ui_factory.h"

namespace game {

void SleepLetters::Update() {
  if (!zZzz || !zZzz->isEmitting()) {
    // The first letter comes as soon as the baby is asleep.
    timer_ = period;
    return;
  }
  timer_ += engine::Time::deltaTime();
  if (timer_ < period) return;
  timer_ = 0;
  Spawn();
}

void SleepLetters::Spawn() {
  engine::Camera* camera = engine::Camera::main();
  auto* area = dynamic_cast<engine::RectTransform*>(transform());
  if (!camera || !area) return;
  const engine::Vector3 screen = camera->WorldToScreenPoint(zZzz->transform()->position());
  engine::Vector2 at;
  // A depth of zero or less means the particles are not in front of the camera, where a screen
  // point would mislead.
  if (screen.z <= 0 || !area->ScreenPointToLocalPoint({screen.x, screen.y}, at)) return;
  engine::Image* letter = ui::CreatePicture("Z", gameObject(), PICTURE, {ui::CENTER, {0, 0}, {LETTER_SIZE, LETTER_SIZE}});
  // Keeps the letter from catching touches meant for what lies under it.
  letter->raycastTarget = false;
  letter->transform()->localPosition = {at.x, at.y, 0};
  letter->gameObject()->AddComponent<Z>();
}

}  // namespace game
