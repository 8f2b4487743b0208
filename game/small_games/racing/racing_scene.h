#pragma once
// The racing scene (build index 3): the race manager with its road, pools and templates,
// the player's car, the camera, the app-lifetime racing services and the screens.
#include "engine/core/scene.h"

namespace game {

void BuildRacingScene(engine::Scene& scene);

}  // namespace game
