// The shipped levels in groups of ten, one test case a group: a check over every level then
// spreads over the test shards instead of holding one shard for a minute.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

inline std::string ShippedLevelGroupName(const TestParamInfo<ShippedLevelGroup>& info) {
  return "Levels" + std::to_string(info.param.first) + "To" + std::to_string(info.param.last);
}

}  // namespace testing
