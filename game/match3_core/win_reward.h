#pragma once
// The gem reward of a won match-3 level, from the asset "Scriptable/WinReward".
#include <string_view>

#include <nlohmann/json_fwd.hpp>

inline constexpr std::string_view WIN_REWARD_PATH = "Scriptable/WinReward";

struct WinReward {
  int winRewardAmount = 0;
};

void from_json(const nlohmann::json& j, WinReward& reward);

// The asset's gems; 0, with a logged warning, when it is missing or unreadable.
int LoadWinRewardAmount();
