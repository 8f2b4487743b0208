#pragma once
// The basketball game's settings asset ("Scriptable/BasketballSettings"); members the
// asset leaves out keep these defaults.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game::basketball {

struct SOGameMainSettings {
  static constexpr const char* PATH = "Scriptable/BasketballSettings";

  float timeModeLength = 60;  // seconds
  std::string TimeModusName = "Time";
  std::string SpecialBallName = "Special";  // the tag suffix of special balls
  int ScoreToNextLevel = 10;
  int MaxDifficulty = 5;
  float increaseSpeedBy = 1;  // seconds off the launch interval per level

  // The asset's values; the defaults, with a logged warning, when it is missing.
  static SOGameMainSettings Load();
};

void from_json(const nlohmann::json& j, SOGameMainSettings& settings);

}  // namespace game::basketball
