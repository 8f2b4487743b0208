#pragma once
// Loads match-3 levels from the resource store for play and for the map.
#include <optional>

#include "game/match3_core/level_data.h"
#include "game/match3_core/target_level.h"

class LoadingManager {
 public:
  // The level prepared for play: stored, converted to layered form, copied, with the
  // shared target list, its goal counters and its target-kind object. None when it or
  // its goal list cannot be loaded (the log says why).
  static std::optional<LevelData> LoadForPlay(int currentLevel);
  // The level as stored, converted to layered form, with the shared target list.
  static std::optional<LevelData> LoadlLevel(int currentLevel);
  // The goal list of a level ("Levels/Targets/TargetLevel" + n); none when it is
  // missing or refused (the log says why).
  static std::optional<TargetLevel> LoadTargets(int level);
  // The number of single-level files under "Levels": the game's level count.
  static int GetLastLevelNum();
};
