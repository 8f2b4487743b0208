#pragma once
// Where the hub's small decorations (hub_effects.h) are placed.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace game {

// The photo's white flash over the hub's controls, started by the photo control's press.
// It lies inside `controls`, so the capture, which hides them, never sees it.
void BuildPhotoFlash(engine::GameObject* canvas, engine::GameObject* controls, engine::GameObject* photoControl);
// Rays turning slowly behind a reward, centred at `at`.
void AddRewardRays(engine::GameObject* parent, engine::Vector2 at, float size);
// Sparkles at `places` (canvas units) under `parent`, each twinkling out of step.
void AddSparkles(engine::GameObject* parent, const std::vector<engine::Vector2>& places, float size);

}  // namespace game
