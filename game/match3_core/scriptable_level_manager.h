#pragma once
// Finds a stored level in the resource store: its own file first, else its entry in the
// level list.
#include <optional>

#include "game/match3_core/level_data.h"

class ScriptableLevelManager {
 public:
  // A copy of stored level `level` (see LevelData::DeepCopy), or none when it is not
  // stored or its file is refused; every refusal is in the engine's log.
  static std::optional<LevelData> LoadLevel(int level);
};

// The shared list of target kinds ("Levels/TargetEditorScriptable"), read once per
// runtime; none when it is missing or refused.
std::shared_ptr<const TargetEditorScriptable> SharedTargetList();
