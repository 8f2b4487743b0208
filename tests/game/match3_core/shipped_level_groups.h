// The shipped levels in groups of ten, one test case a group: a check over every level then
// spreads over the test shards instead of holding one shard for a minute.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/testing/test_runtime.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/m3_game_scene.h"

namespace testing {

struct ShippedLevelGroup {
  int first = 1;
  int last = 1;
};

inline bool ShippedLevelExists(int n) {
  return std::filesystem::exists(std::filesystem::path(BIMBLY_ASSETS_DIR) / "Levels" /
                                 ("Level_" + std::to_string(n) + ".json"));
}

inline std::vector<ShippedLevelGroup> ShippedLevelGroups() {
  constexpr int GROUP = 10;
  std::vector<ShippedLevelGroup> groups;
  for (int n = 1; ShippedLevelExists(n); ++n) {
    if ((n - 1) % GROUP == 0) groups.push_back({n, n});
    groups.back().last = n;
  }
  return groups;
}

// The game's scene on shipped level `n`; its board, or null when the scene made none.
inline LevelManagerM3* OpenShippedLevel(engine::TestRuntime& rt, int n) {
  engine::SceneManager::RegisterScene(M3_GAME_BUILD_INDEX, "M3_Game", BuildM3GameScene);
  engine::Prefs::SetInt("OpenLevel", n);
  rt.LoadScene(M3_GAME_BUILD_INDEX);
  return LevelManagerM3::THIS.get();
}

inline std::string ShippedLevelGroupName(const TestParamInfo<ShippedLevelGroup>& info) {
  return "Levels" + std::to_string(info.param.first) + "To" + std::to_string(info.param.last);
}

}  // namespace testing
