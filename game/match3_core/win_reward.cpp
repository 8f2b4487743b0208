/*
 * Loads the gem reward of a won level from its data asset, falling back to 0 so that a win still
 * completes without it.
 */
#include "game/match3_core/win_reward.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/resources/resources.h"

void from_json(const nlohmann::json& j, WinReward& reward) {
  // A missing key reads as 0, with no warning.
  reward.winRewardAmount = j.value("winRewardAmount", 0);
}

int LoadWinRewardAmount() {
  auto loaded = engine::Resources::LoadData<WinReward>(std::string(WIN_REWARD_PATH));
  if (loaded) return loaded->winRewardAmount;
  engine::Log::Warning("No win reward at " + std::string(WIN_REWARD_PATH) + "; a won level gives no gems");
  return 0;
}
