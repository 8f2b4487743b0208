/*
 * Plays a failed bomb's end as one routine stepped on the fixed clock: the picture grows, shakes
 * and gives way to a pooled splash, then the optional shock wave runs, then the callback is called
 * and the bomb returns to the pool. The item is cut loose from its square at the burst, before the
 * wave. Either object may be missing; its part is skipped and the callback still runs.
 */
#include "game/match3_core/bomb_failed_animation.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/object_pooler.h"
#include "game/match3_core/random_points.h"
#include "game/match3_core/splash_particles_m3.h"
#include "game/match3_core/square_m3.h"
#include "game/match3_meta/sound_base_m3.h"

namespace {

constexpr int GROW_ORDER = 5;
constexpr int WAVE_ORDER = 15;
constexpr float SKIP_GROWTH_WITHIN = 0.5f;
// The shake starts at 0.03 and loses 0.002 each fixed step, so it dies out after about 15 steps;
// the picture then rests until SHAKE_SECONDS have passed.
constexpr float SHAKE_START = 0.03f;
constexpr float SHAKE_FADE = 0.002f;
constexpr float SHAKE_TURN = 0.2f;
// Growth and drift are per second: over a one-second wave each axis of the scale gains about 25.
constexpr float WAVE_GROWTH = 25;
constexpr float WAVE_DRIFT = 150;

void SetOrder(engine::GameObject* object, int order) {
  if (auto* renderer = object->GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder = order;
}

}  // namespace

void BombFailedAnimation::BombFailed(bool, engine::Vector3 endPos, float speed, std::function<void()> callback) {
  StartRoutine(BombFailedCor(endPos, speed, std::move(callback)));
}

// The parameters are taken by value because the routine runs on after BombFailed has returned.
engine::Routine BombFailedAnimation::BombFailedCor(engine::Vector3 endPos, float speed,
                                                   std::function<void()> callback) {
  co_await engine::FixedStep();
  if (engine::GameObject* picture = obj.get()) {
    engine::Transform* t = picture->transform();
    SetOrder(picture, GROW_ORDER);
    // The distance only sets how long the growth takes; the position isn't changed here. At
    // distance 6 and speed 3 it lasts 2 seconds, so speed must be above zero for the loop to end.
    const float distance = glm::length(t->position() - endPos);
    const engine::Vector3 start = t->localScale;
    const engine::Vector3 end = start * GROWTH;
    // A bomb already close to endPos skips the growth, which also keeps the division below away
    // from a zero distance.
    if (distance > SKIP_GROWTH_WITHIN) {
      const float began = engine::Time::time();
      for (float f = 0; f < 1;) {
        f = (engine::Time::time() - began) * speed / distance;
        // The last step can overshoot 1; the clamp makes width and height end at exactly GROWTH
        // times their start.
        const float k = std::clamp(f, 0.f, 1.f);
        t->localScale = {start.x + (end.x - start.x) * k, start.y + (end.y - start.y) * k, 0};
        co_await engine::FixedStep();
      }
    }
    const engine::Vector3 p = t->position();
    const engine::Vector3 q = t->localEulerAngles();
    float s = SHAKE_START;
    for (const float began = engine::Time::time(); engine::Time::time() - began < SHAKE_SECONDS;) {
      // Each offset is taken from the saved position and angles, not from the last shaken ones, so
      // the picture can't wander off.
      t->SetPosition(p + s * InsideUnitSphere());
      const engine::Vector3 r{engine::Random::Range(-s, s), engine::Random::Range(-s, s), engine::Random::Range(-s, s)};
      t->SetLocalEulerAngles(q + SHAKE_TURN * r);
      s = std::max(0.f, s - SHAKE_FADE);
      co_await engine::FixedStep();
    }
    if (SoundBaseM3* sound = SoundBaseM3::Instance.get()) sound->PlayLimitSound(sound->explosion);
    auto* item = GetComponent<ItemM3>();
    if (ObjectPooler* pool = ObjectPooler::Instance.get()) {
      if (engine::GameObject* splash = pool->GetPooledObject(std::string(SPLASH_POOL_TAG), item, true, false)) {
        splash->transform()->SetPosition(t->position());
        if (auto* effect = splash->GetComponent<SplashParticlesM3>(); effect && item) effect->SetColor(item->color());
      }
    }
    if (item && item->square) {
      // The square is emptied only if it still holds this item, so another item that has taken the
      // place stays.
      if (item->square->Item() == item) item->square->SetItem(nullptr);
      item->square = nullptr;
    }
    picture->SetActive(false);
  }
  if (engine::GameObject* shock = wave.get()) {
    // The wave is scaled in place, so its scale is kept and put back at the end for the next use.
    const engine::Vector3 rest = shock->transform()->localScale;
    shock->SetActive(true);
    shock->transform()->SetPosition(endPos);
    SetOrder(shock, WAVE_ORDER);
    for (const float began = engine::Time::time(); engine::Time::time() - began < WAVE_SECONDS;) {
      const float dt = engine::Time::fixedDeltaTime();
      shock->transform()->localScale += engine::Vector3{WAVE_GROWTH * dt, WAVE_GROWTH * dt, WAVE_GROWTH * dt};
      shock->transform()->Translate({0, 0, WAVE_DRIFT * dt});
      co_await engine::FixedStep();
    }
    shock->SetActive(false);
    shock->transform()->localScale = rest;
  }
  // The burst bomb goes back to the pool after the callback, so that no spent bomb stays
  // about to burst again or take a continue's turns in a later level.
  std::function<void()> then = std::move(callback);
  engine::GameObject* bomb = gameObject();
  if (then) then();
  // The callback may already have switched the bomb off, so it is put back only if still active.
  if (ObjectPooler* pool = ObjectPooler::Instance.get(); pool && bomb->activeSelf()) pool->PutBack(bomb);
}
