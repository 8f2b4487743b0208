/*
 * Runs one bubble's life from its timer; Initialize has to come first, because max is zero until
 * it picks the size.
 */
#include "game/baby_home/soap_bubbles.h"

#include "engine/core/transform.h"
#include "engine/time/mathf.h"
#include "engine/time/random.h"
#include "engine/time/time.h"

namespace game {

void SoapBubbles::Initialize() {
  const float size = engine::Random::Range(minScale, maxScale);
  max = {size, size, size};
  transform()->localScale = {0, 0, 0};
}

void SoapBubbles::Update() {
  const float dt = engine::Time::deltaTime();
  engine::Transform* t = transform();
  if (timer < timeOut) {
    timer += dt;
    t->localScale = t->localScale + (max - t->localScale) * engine::Mathf::Clamp01(dt * speedMax);
    return;
  }
  t->localScale = t->localScale - t->localScale * engine::Mathf::Clamp01(dt * speedDestroy);
  // Shrinking by a share never quite reaches zero, so a small limit ends it.
  if (t->localScale.x < offset) engine::Destroy(gameObject());
}

}  // namespace game
