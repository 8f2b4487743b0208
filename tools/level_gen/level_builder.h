#pragma once
// Turns authored level recipes into the stored level records.
#include <string>

#include "game/match3_core/level_data.h"
#include "game/match3_core/target_editor_scriptable.h"
#include "game/match3_core/target_level.h"
#include "tools/level_gen/level_recipe.h"

// The shared list of target kinds every level's goals index.
TargetEditorScriptable SharedTargets();

struct BuiltLevel {
  LevelData level;
  TargetLevel goals;
};

// Throws std::invalid_argument for a recipe it cannot read (an unknown token or kind).
BuiltLevel BuildLevel(int levelNum, const LevelRecipe& recipe, const TargetEditorScriptable& shared);
