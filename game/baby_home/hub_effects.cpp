/*
 * Moves the hub's decorations. The flash is a routine started by Fade, the sparkles are set once
 * in Start, and the letter, the rays and the constraint work on every Update. RaysRotation and
 * TransformConstrain can share a node, because the first changes only the turn about z and the
 * second puts back everything else but that turn.
 */
#include "game/baby_home/hub_effects.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/mathf.h"
#include "engine/time/random.h"
#include "engine/time/time.h"

namespace game {

using engine::Color;
using engine::Mathf::Clamp01;

void WhitePano::Fade() {
  if (!background) return;
  background->gameObject()->SetActive(true);
  fadeIn = true;
  StartRoutine(ITransition());
}

engine::Routine WhitePano::ITransition() {
  float elapsed = 0;
  // The clock restarts when the white is full, so the routine runs for about 1.5 s: 0.5 s in, 0.5
  // s out, then clear until the clock passes MAX_TIME and the image is switched off.
  while (elapsed < MAX_TIME) {
    elapsed += engine::Time::deltaTime();
    const float f = Clamp01(elapsed / TOTAL_TIME);
    if (!background) co_return;
    if (fadeIn) {
      background->color = Color::Lerp(alpha, Color::White(), f);
      if (background->color.a > 0.99f) {
        background->color = Color::White();
        elapsed = 0;
        fadeIn = false;
      }
    } else {
      background->color = Color::Lerp(Color::White(), alpha2, f);
      if (elapsed > MAX_TIME) background->gameObject()->SetActive(false);
    }
    co_await engine::NextFrame();
  }
}

void Z::Start() {
  increaseXPosition = increaseYPosition = 4.83322f;
  increaseZRotation = 2.0943952f;
  // The drift starts from wherever the letter was placed, so its position has to be set before
  // Start.
  xPosition = transform()->localPosition.x;
  yPosition = transform()->localPosition.y;
  const float size = engine::Random::Range(1.0f, 1.6f);
  transform()->localScale = {size, size, size};
}

void Z::Update() {
  const float dt = engine::Time::deltaTime();
  timer += dt;
  if (timer > 3) {
    engine::Destroy(gameObject());
    return;
  }
  engine::Transform* t = transform();
  // Takes off a share of the current size: 6% in a frame of 0.02 s. The clamp stops a frame longer
  // than 1/3 s from turning the scale negative.
  if (timer > 1.5f) t->localScale -= t->localScale * Clamp01(dt * 3);
  // About 145 units a second up and, below, 97 to the right; the turn is about 21 degrees a second
  // clockwise.
  yPosition += increaseYPosition * dt * 30;
  xPosition += increaseXPosition * dt * 20;
  t->localPosition = {xPosition, yPosition, 0};
  zRotatiton += increaseZRotation * dt * -10;
  t->localRotation = engine::Quat::Euler(0, 0, zRotatiton);
}

void Sparks::Start() {
  // Empty references are skipped. A star without a parent still gets its speed, but no size or
  // turn.
  for (const engine::WeakRef<engine::Animator>& spark : animatorsSparks) {
    if (!spark) continue;
    spark->speed = engine::Random::Range(ANIM_SPEED_MIN, ANIM_SPEED_MAX);
    engine::Transform* holder = spark->transform()->parent();
    if (!holder) continue;
    const float size = engine::Random::Range(SCALE_MIN, SCALE_MAX);
    holder->localScale = {size, size, size};
    holder->localRotation = engine::Quat::Euler(ZERO, ZERO, engine::Random::Range(ROTATION_MIN, ROTATION_MAX));
  }
}

void RaysRotation::Update() {
  const float degrees = speed * engine::Time::deltaTime() * (left ? 1.0f : -1.0f);
  transform()->localRotation = transform()->localRotation * engine::Quat::Euler(0, 0, degrees);
}

void TransformConstrain::Start() {
  defaultPos = transform()->localPosition;
  defaultAngles = transform()->localEulerAngles();
}

void TransformConstrain::Update() {
  engine::Transform* t = transform();
  t->localPosition = defaultPos;
  // z is read back from the node, so a turn made by another behaviour is kept while x and y return
  // to their starting values.
  t->SetLocalEulerAngles({defaultAngles.x, defaultAngles.y, t->localEulerAngles().z});
}

}  // namespace game
