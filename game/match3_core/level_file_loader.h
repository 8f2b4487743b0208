#pragma once
// Reading and writing the match-3 level files. Each loader takes a file's text and
// gives the record it holds, or refuses the file with one message naming the level,
// the field and, for a square, the cell as "row,col". A refusal is also written to
// the engine's log as an error; unknown fields are ignored with one warning.
#include <string>
#include <string_view>

#include "game/match3_core/level_container.h"
#include "game/match3_core/level_load_result.h"
#include "game/match3_core/target_editor_scriptable.h"
#include "game/match3_core/target_level.h"

// Resource paths, without the ".json" the files carry.
std::string LevelResourcePath(int levelNum);        // "Levels/Level_" + n
std::string TargetLevelResourcePath(int levelNum);  // "Levels/Targets/TargetLevel" + n
inline constexpr std::string_view LEVEL_LIST_RESOURCE_PATH = "Levels/LevelScriptable";
inline constexpr std::string_view TARGET_EDITOR_RESOURCE_PATH = "Levels/TargetEditorScriptable";

// A single-level file: { "levelData": LevelData }.
LevelLoadResult<LevelContainer> LoadLevelContainer(int levelNum, std::string_view text);
// A level list file: { "levels": [LevelData, ...] }; entry n - 1 is level n.
LevelLoadResult<LevelScriptable> LoadLevelScriptable(std::string_view text);
// A level's goal list: { "targets": [TargetObject, ...] }.
LevelLoadResult<TargetLevel> LoadTargetLevel(int levelNum, std::string_view text);
// The shared list of target kinds: { "targets": [TargetContainer, ...] }.
LevelLoadResult<TargetEditorScriptable> LoadTargetEditorScriptable(std::string_view text);

// The text of each file, in the form the loaders read (indented JSON, short values on one line).
std::string WriteLevelContainer(const LevelContainer& container);
std::string WriteLevelScriptable(const LevelScriptable& list);
std::string WriteTargetLevel(const TargetLevel& level);
std::string WriteTargetEditorScriptable(const TargetEditorScriptable& list);
