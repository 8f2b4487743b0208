#pragma once
// Checks a match-3 level, with its goal list and the shared target list, for what
// would hang or crash the board or leave a goal out of reach: holes with a flow,
// flows in a loop, squares no enter point feeds, teleports that lead nowhere, preset
// matches the start-of-level clearing can never remove, colour limits the item looks
// cannot serve, multi-board levels without a goal per board, and goals that cannot
// be counted. Each problem is one message naming the level, the field and the cell.
#include <string>
#include <vector>

#include "game/match3_core/level_data.h"
#include "game/match3_core/target_editor_scriptable.h"
#include "game/match3_core/target_level.h"

// The footprint our big block template covers, in squares each way.
inline constexpr int BIG_BLOCK_FOOTPRINT = 2;

// Empty when the level is sound; the level is not changed.
std::vector<std::string> ValidateLevel(int levelNum, const LevelData& level, const TargetLevel& goals,
                                       const TargetEditorScriptable& shared);
