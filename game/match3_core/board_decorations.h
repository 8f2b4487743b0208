#pragma once
// What shows a board's fall topology: outline pieces along the open sides of its squares,
// arrows at enter points and chain ends, and a look at each teleport's entrance and exit.
// Made once, while the board is built.
#include <string_view>

#include "engine/core/math.h"

class SquareM3;

// Degrees about the depth axis from down to `direction`: down 0, right 90, up 180, left 270.
float ArrowAngle(const engine::Vector2& direction);
// A piece on every side without a neighbour across it: the grid's edge, a hole or a wall.
void SetOutline(SquareM3& square);
// An enter point's arrow stands behind the square, against the flow; another just ahead of it.
void CreateArrow(SquareM3& square, bool enterPoint);
// The entrance or exit look, and its arrow, of a teleport square; nothing for other squares.
void CreateTeleports(SquareM3& square);
// The arrows a square shows of itself: with an ingredient goal or a flow other than down,
// at chain ends and at enter points.
void CreateSquareArrows(SquareM3& square, bool ingredientGoal);

inline constexpr std::string_view BORDER_TEMPLATE = "Border";
inline constexpr std::string_view ARROW_TEMPLATE = "Prefabs/Arrow";
inline constexpr std::string_view TELEPORT_EFFECT_TEMPLATE = "Effects/Teleport";
