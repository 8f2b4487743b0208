/*
 * Reads and writes the stored part of a sub-target: template name, count and extra object. Runtime
 * members such as color or targetLevel do not survive a round trip.
 */
#include "game/match3_core/sub_target_container.h"

#include "game/match3_core/level_json_reader.h"
#include "game/match3_core/level_limits.h"

SubTargetContainer ReadSubTargetContainer(const LevelJsonReader& in) {
  in.ExpectObject({"targetPrefab", "count", "extraObject"});
  std::string prefab;
  std::string extra;
  in.Optional("targetPrefab", [&](const LevelJsonReader& v) { prefab = ReadResourceName(v); });
  in.Optional("extraObject", [&](const LevelJsonReader& v) { extra = ReadResourceName(v); });
  // The constructor copies count into preCount as well, while Savecount stays 0.
  return SubTargetContainer(std::move(prefab), ReadInt(in.Child("count"), 0, MAX_COUNT), std::move(extra));
}

nlohmann::ordered_json ToJson(const SubTargetContainer& sub) {
  nlohmann::ordered_json j;
  j["targetPrefab"] = ResourceNameJson(sub.targetPrefab);
  j["count"] = sub.count;
  j["extraObject"] = ResourceNameJson(sub.extraObject);
  return j;
}
