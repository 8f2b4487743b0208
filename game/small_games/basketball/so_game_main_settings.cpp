/*
 * Reads the game's settings from a JSON asset: from_json maps its keys to members, and Load
 * returns either the loaded values or a default object.
 */
#include "game/small_games/basketball/so_game_main_settings.h"

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace game::basketball {

// Each member's present value is its own fallback, so a missing key changes nothing. A key that
// holds the wrong type still throws.
void from_json(const nlohmann::json& j, SOGameMainSettings& s) {
  s.timeModeLength = j.value("timeModeLength", s.timeModeLength);
  s.TimeModusName = j.value("TimeModusName", s.TimeModusName);
  s.SpecialBallName = j.value("SpecialBallName", s.SpecialBallName);
  s.ScoreToNextLevel = j.value("ScoreToNextLevel", s.ScoreToNextLevel);
  s.MaxDifficulty = j.value("MaxDifficulty", s.MaxDifficulty);
  s.increaseSpeedBy = j.value("increaseSpeedBy", s.increaseSpeedBy);
}

SOGameMainSettings SOGameMainSettings::Load() {
  auto loaded = engine::Resources::LoadData<SOGameMainSettings>(PATH);
  if (!loaded) {
    engine::Log::Warning(std::string("No basketball settings at ") + PATH + "; the defaults apply");
    return {};
  }
  return *loaded;
}

}  // namespace game::basketball
