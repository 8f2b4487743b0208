/*
 * Converts one goal entry between JSON and its struct, and looks up the shared kind it refers to.
 * Reading checks the index only against a fixed limit, so the lookup checks it again against the
 * list it is given.
 */
#include "game/match3_core/target_object.h"

#include "game/match3_core/level_json_reader.h"
#include "game/match3_core/level_limits.h"

const TargetContainer* TargetType::GetTarget(const TargetEditorScriptable& list) const {
  // With 3 entries, types 0 to 2 find one, while -1 and 3 give null.
  if (type < 0 || static_cast<std::size_t>(type) >= list.targets.size()) return nullptr;
  // Points into the caller's list, so it is valid only while that list lives and is not resized.
  return &list.targets[static_cast<std::size_t>(type)];
}

TargetObject ReadTargetObject(const LevelJsonReader& in) {
  in.ExpectObject({"targetType", "sprites", "CountDrawer", "NotFinishUntilMoveOut", "ShowTheScoreForStar"});
  TargetObject target;
  const LevelJsonReader type = in.Child("targetType");
  type.ExpectObject({"type"});
  target.targetType.type = ReadInt(type.Child("type"), 0, static_cast<int>(MAX_SHARED_TARGETS) - 1);
  // An absent optional key leaves the struct's default in place.
  in.Optional("sprites", [&](const LevelJsonReader& v) { target.sprites = ReadSpriteList(v); });
  const LevelJsonReader count = in.Child("CountDrawer");
  count.ExpectObject({"count"});
  target.CountDrawer.count = ReadInt(count.Child("count"), 0, MAX_COUNT);
  in.Optional("NotFinishUntilMoveOut", [&](const LevelJsonReader& v) { target.NotFinishUntilMoveOut = ReadBool(v); });
  const LevelJsonReader score = in.Child("ShowTheScoreForStar");
  score.ExpectObject({"ShowTheScore"});
  target.ShowTheScoreForStar.ShowTheScore = ReadBool(score.Child("ShowTheScore"));
  return target;
}

nlohmann::ordered_json ToJson(const TargetObject& target) {
  // The ordered type keeps keys in the order they are set here, and the optional ones are written
  // too.
  nlohmann::ordered_json j;
  j["targetType"] = {{"type", target.targetType.type}};
  j["sprites"] = ToJson(target.sprites);
  j["CountDrawer"] = {{"count", target.CountDrawer.count}};
  j["NotFinishUntilMoveOut"] = target.NotFinishUntilMoveOut;
  j["ShowTheScoreForStar"] = {{"ShowTheScore", target.ShowTheScoreForStar.ShowTheScore}};
  return j;
}
