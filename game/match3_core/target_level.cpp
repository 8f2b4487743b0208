/*
 * Reads and writes a level's goal list as a JSON object with the one key "targets", leaving each
 * entry to the target object's own reader and writer.
 */
#include "game/match3_core/target_level.h"

#include "game/match3_core/level_json_reader.h"
#include "game/match3_core/level_limits.h"

TargetLevel ReadTargetLevel(const LevelJsonReader& in) {
  in.ExpectObject({"targets"});
  TargetLevel level;
  ReadList(in.Child("targets"), level.targets, MAX_TARGETS, ReadTargetObject);
  return level;
}

nlohmann::ordered_json ToJson(const TargetLevel& level) {
  auto targets = nlohmann::ordered_json::array();
  for (const auto& target : level.targets) targets.push_back(ToJson(target));
  return {{"targets", targets}};
}
