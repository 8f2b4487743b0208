#pragma once
// The two stored forms of levels: one level per file ("Levels/Level_" + number) and
// a list of levels where entry n - 1 is level n ("Levels/LevelScriptable").
#include <vector>

#include "game/match3_core/level_data.h"

struct LevelContainer {
  LevelData levelData;

  void SetData(LevelData data) { levelData = std::move(data); }
};

struct LevelScriptable {
  std::vector<LevelData> levels;
};
