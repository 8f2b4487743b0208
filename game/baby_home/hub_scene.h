#pragma once
// The hub scene, build index 0: its named objects, components and values.
#include "engine/core/scene.h"

namespace game {

void BuildHubScene(engine::Scene& scene);

}  // namespace game
