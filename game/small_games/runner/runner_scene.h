#pragma once
// The ball-and-blocks runner scene (build index 1): the chain, the field generator with
// its pools and templates, the following camera with its side walls, the opening screen,
// the score and the game-over form.
#include "engine/core/scene.h"

namespace game {

void BuildRunnerScene(engine::Scene& scene);

}  // namespace game
