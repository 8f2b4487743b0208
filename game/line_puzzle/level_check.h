#pragma once
// Checks a level file of the line puzzle as shipped content must be: a well-formed grid,
// solution paths of at least 3 cells that cover every playable cell, and exactly one way
// to solve the board. Used by the level generator and by the test over every shipped level.
#include <string>
#include <vector>

#include "game/line_puzzle/level_data_zm.h"

namespace game {

// The problems found, empty for a good level.
std::vector<std::string> ValidateLevel(LevelDataZM& level);

// The number of ways to join every pair of dots covering every playable cell, counted up
// to `limit`. kinds is rows x cols; dots are each line's two ends.
int CountSolutions(const std::vector<std::vector<int>>& kinds,
                   const std::vector<std::pair<CellPosZM, CellPosZM>>& dots, int limit = 2);

}  // namespace game
