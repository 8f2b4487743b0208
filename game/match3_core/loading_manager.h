#pragma once
// Loads match-3 levels from the resource store for play and for the map.
#include <optional>

#include "game/match3_core/level_data.h"

class LoadingManager {
 public:
  // The level prepared for play: stored, converted to layered form, copied, with the
  // shared target list. None when it cannot be loaded (the log says why).
  static std::optional<LevelData> LoadForPlay(int currentLevel);
  // The level as stored, converted to layered form, with the shared target list.
  static std::optional<LevelData> LoadlLevel(int currentLevel);
  // The number of single-level files under "Levels": the game's level count.
  static int GetLastLevelNum();
};
