#pragma once
// The level panel's header: the moves or time left with its picture and caption, the
// score with its star bar, and the row of targets; and the target row the continue
// offer shows too.
#include "engine/core/game_object.h"
#include "game/shared/ui_factory.h"

class OrientationActivatorM3;
class TargetGUIGroupM3;

// Builds the header's two layouts under `level`, each on a canvas of its own, and hands
// them to `activator`: portrait with the header on top (the boosts' row below is its
// bottom panel), landscape with the header on the left.
void BuildLevelLayouts(engine::GameObject* level, OrientationActivatorM3& activator);
// A row of `slots` target slots, each a picture with its count and its done and failed
// marks.
TargetGUIGroupM3* AddTargetRow(engine::GameObject* parent, const game::ui::Place& place, int slots);
