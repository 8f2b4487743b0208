#pragma once
// The care rooms' scenes: the kids room (build index 4), the bonus room (5) and the
// diaper room (7), each with its named objects, components and values.
#include "engine/core/scene.h"

namespace game {

void BuildKidsRoomScene(engine::Scene& scene);
void BuildBonusRoomScene(engine::Scene& scene);
void BuildDiaperRoomScene(engine::Scene& scene);

}  // namespace game
