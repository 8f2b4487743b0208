/*
 * Draws a jagged line between two points for half a second. Giving the end points starts it all:
 * the renderer is looked up, a first shape is drawn at once, a routine redraws at each end of
 * frame, and the timed destruction of the object ends the loop.
 */
#include "game/match3_core/lightning_m3.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/time/mathf.h"
#include "engine/time/random.h"

void LightningM3::SetLight(const engine::Vector3& position1, const engine::Vector3& position2) {
  pos1 = {position1.x, position1.y};
  pos2 = {position2.x, position2.y};
  StartLight();
}

void LightningM3::StartLight() {
  line = GetComponent<engine::LineRenderer>();
  Draw();
  StartRoutine(StartLightning());
  engine::Destroy(gameObject(), LIFE_SECONDS);
}

engine::Routine LightningM3::StartLightning() {
  for (;;) {
    co_await engine::EndOfFrame();
    Draw();
  }
}

void LightningM3::Draw() {
  posList.assign(POINTS, engine::Vector2{0, 0});
  for (int i = 0; i < POINTS; ++i) {
    // Dividing by 10 stops t at 0.9: from x 0 to x 10, point 5 lands on x 5.
    const float t = std::clamp(static_cast<float>(i) / POINTS, 0.f, 1.f);
    engine::Vector2 p = pos1 + (pos2 - pos1) * t;
    if (perlin) {
      const float noise = engine::Mathf::PerlinNoise(engine::Random::Range(0.f, 1.f), engine::Random::Range(0.f, 1.f));
      p.y += noise * engine::Random::Range(-1.f, 1.f);
    }
    posList[static_cast<std::size_t>(i)] = p;
  }
  // Jitter shifts the ends too, so both are pinned back to the exact positions.
  posList.front() = pos1;
  posList.back() = pos2;
  engine::LineRenderer* renderer = line.get();
  if (!renderer) return;
  std::vector<engine::Vector3> points;
  points.reserve(posList.size());
  for (const engine::Vector2& p : posList) points.push_back({p.x, p.y, 0});
  renderer->SetPositions(std::move(points));
}
