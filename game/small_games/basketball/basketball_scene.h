#pragma once
// The basketball scene (build index 2): the court, the basket the player drags, the
// launcher with its ball pool, the floor, the manager with its screens and sounds.
#include "engine/core/scene.h"

namespace game::basketball {

void BuildBasketballScene(engine::Scene& scene);

}  // namespace game::basketball
