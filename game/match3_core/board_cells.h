#pragma once
// The bridge from board cells to a built board, for the bonus effects.
#include <vector>

#include "game/match3_core/bonus_areas.h"

class FieldBoardM3;
class SquareM3;

// The board's extent; holes and missing squares do not count as squares.
BoardExtent ExtentOf(const FieldBoardM3& field);
std::vector<SquareM3*> SquaresAt(const FieldBoardM3& field, const std::vector<CellPos>& cells);
