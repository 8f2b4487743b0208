#pragma once
// Uniform random points inside the unit circle and the unit sphere, from the engine's
// shared generator.
#include "engine/core/math.h"
#include "engine/time/random.h"

inline engine::Vector2 InsideUnitCircle() {
  for (;;) {
    const engine::Vector2 p{engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f)};
    if (p.x * p.x + p.y * p.y <= 1) return p;
  }
}

inline engine::Vector3 InsideUnitSphere() {
  for (;;) {
    const engine::Vector3 p{engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f),
                            engine::Random::Range(-1.f, 1.f)};
    if (glm::dot(p, p) <= 1) return p;
  }
}
