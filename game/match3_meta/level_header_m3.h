#pragma once
// The level panel's header: the moves or time left with its picture and caption, the
// score with its star bar, and the row of targets; and the target row the continue
// offer shows too.
#include "engine/core/game_object.h"
#include "game/shared/ui_factory.h"

class LevelManagerM3;
class OrientationActivatorM3;
class OrientationHandle;
class TargetGUIGroupM3;

// Where the board's boosts stand: a row along the bottom in portrait, a column down the
// right edge in landscape (below the corner buttons).
inline const game::ui::Place BOOSTS_PORTRAIT{game::ui::BOTTOM, {0, 90}, {720, 160}};
inline const game::ui::Place BOOSTS_LANDSCAPE{game::ui::RIGHT, {-95, -60}, {170, 720}};

// Builds the header's two layouts under the board's level, each on a canvas of its own,
// and hands them to `activator`: portrait with the header on top, landscape with it on the
// left. The boosts' row, which `handle` moves with the orientation, is the other panel the
// board fits against in both.
void BuildLevelLayouts(LevelManagerM3& board, OrientationActivatorM3& activator, OrientationHandle& handle);
// A row of `slots` target slots, each a picture with its count and its done and failed
// marks.
TargetGUIGroupM3* AddTargetRow(engine::GameObject* parent, const game::ui::Place& place, int slots);
