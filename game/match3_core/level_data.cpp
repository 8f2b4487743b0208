#include "game/match3_core/level_data.h"

#include <algorithm>

#include "engine/log/log.h"
#include "game/match3_core/level_json_reader.h"
#include "game/match3_core/level_limits.h"
#include "game/match3_core/target_counter.h"

LevelData::LevelData(int currentLevel) : Name("Level " + std::to_string(currentLevel)), levelNum(currentLevel) {}

FieldData* LevelData::GetField() {
  if (currentSublevelIndex < 0 || static_cast<std::size_t>(currentSublevelIndex) >= fields.size()) return nullptr;
  return &fields[static_cast<std::size_t>(currentSublevelIndex)];
}

const FieldData* LevelData::GetField() const {
  if (currentSublevelIndex < 0 || static_cast<std::size_t>(currentSublevelIndex) >= fields.size()) return nullptr;
  return &fields[static_cast<std::size_t>(currentSublevelIndex)];
}

void LevelData::CheckLayers() {
  for (auto& field : fields) field.ConvertToLayered();
}

void LevelData::LoadTargetObject(std::shared_ptr<const TargetEditorScriptable> list) {
  targetEditorObject = std::move(list);
  targetEditorArray = targetEditorObject ? targetEditorObject->targets : std::vector<TargetContainer>{};
}

LevelData LevelData::DeepCopy(int level) const {
  LevelData copy = *this;
  copy.levelNum = level;
  copy.Name = "Level " + std::to_string(level);
  copy.targetObject = nullptr;
  copy.TargetCounters.clear();
  copy.subTargetsContainers.clear();
  for (const auto& sub : subTargetsContainers) copy.subTargetsContainers.push_back(sub.DeepCopy());
  if (target && !targetEditorArray.empty()) {
    auto shared = std::find_if(targetEditorArray.begin(), targetEditorArray.end(),
                               [&](const TargetContainer& t) { return t.name == target->name; });
    if (shared != targetEditorArray.end()) {
      copy.target = *shared;
    } else {
      engine::Log::Warning(copy.Name + ": target kind \"" + target->name +
                           "\" is not in the shared target list; the stored kind is kept");
    }
  }
  return copy;
}

LevelData ReadLevelData(const LevelJsonReader& in, int levelNum) {
  in.ExpectObject({"Name", "levelNum", "fields", "target", "targetIndex", "limitType", "ingrCountTarget", "limit",
                   "colorLimit", "star1", "star2", "star3", "enableMarmalade", "selectedTutorial",
                   "currentSublevelIndex", "subTargetsContainers"});
  LevelData level(levelNum);
  in.Optional("Name", [&](const LevelJsonReader& v) { level.Name = ReadString(v); });
  in.Optional("levelNum", [&](const LevelJsonReader& v) { level.levelNum = ReadInt(v, 1); });
  level.limitType = ReadEnum<LIMIT>(in.Child("limitType"));
  level.limit = ReadInt(in.Child("limit"), 0, MAX_LIMIT);
  level.colorLimit = ReadInt(in.Child("colorLimit"), 0, MAX_COLOR_INDEX + 1);
  in.Optional("star1", [&](const LevelJsonReader& v) { level.star1 = ReadInt(v, 0, MAX_SCORE); });
  in.Optional("star2", [&](const LevelJsonReader& v) { level.star2 = ReadInt(v, 0, MAX_SCORE); });
  in.Optional("star3", [&](const LevelJsonReader& v) { level.star3 = ReadInt(v, 0, MAX_SCORE); });
  in.Optional("enableMarmalade", [&](const LevelJsonReader& v) { level.enableMarmalade = ReadBool(v); });
  in.Optional("selectedTutorial", [&](const LevelJsonReader& v) { level.selectedTutorial = ReadInt(v, 0); });
  in.Optional("targetIndex", [&](const LevelJsonReader& v) {
    level.targetIndex = ReadInt(v, 0, static_cast<int>(MAX_SHARED_TARGETS) - 1);
  });
  in.Optional("ingrCountTarget", [&](const LevelJsonReader& v) {
    if (v.ExpectArray(2) != 2) v.Fail("expected two integers");
    level.ingrCountTarget = {ReadInt(v.Element(0)), ReadInt(v.Element(1))};
  });

  const LevelJsonReader target = in.Child("target");
  if (target.IsNull()) target.Fail("missing target kind");
  level.target = ReadTargetContainer(target);
  in.Optional("subTargetsContainers", [&](const LevelJsonReader& v) {
    ReadList(v, level.subTargetsContainers, MAX_TARGETS, ReadSubTargetContainer);
  });

  const LevelJsonReader fields = in.Child("fields");
  if (fields.ExpectArray(MAX_FIELDS) == 0) fields.Fail("no field");
  ReadList(fields, level.fields, MAX_FIELDS, ReadFieldData);
  in.Optional("currentSublevelIndex", [&](const LevelJsonReader& v) {
    level.currentSublevelIndex = ReadInt(v, 0, static_cast<int>(level.fields.size()) - 1);
  });
  return level;
}

nlohmann::ordered_json ToJson(const LevelData& level) {
  nlohmann::ordered_json j;
  j["Name"] = level.Name;
  j["levelNum"] = level.levelNum;
  j["limitType"] = EnumJson(level.limitType);
  j["limit"] = level.limit;
  j["colorLimit"] = level.colorLimit;
  j["star1"] = level.star1;
  j["star2"] = level.star2;
  j["star3"] = level.star3;
  j["enableMarmalade"] = level.enableMarmalade;
  j["selectedTutorial"] = level.selectedTutorial;
  j["targetIndex"] = level.targetIndex;
  j["ingrCountTarget"] = level.ingrCountTarget;
  j["currentSublevelIndex"] = level.currentSublevelIndex;
  j["target"] = level.target ? ToJson(*level.target) : nlohmann::ordered_json(nullptr);
  auto& subs = j["subTargetsContainers"] = nlohmann::ordered_json::array();
  for (const auto& sub : level.subTargetsContainers) subs.push_back(ToJson(sub));
  auto& fields = j["fields"] = nlohmann::ordered_json::array();
  for (const auto& field : level.fields) fields.push_back(ToJson(field));
  return j;
}

bool LevelData::IsTotalTargetReached() const {
  return std::all_of(TargetCounters.begin(), TargetCounters.end(), [](const auto& c) { return c->IsTotalTargetReached(); });
}

bool LevelData::IsTargetReachedSublevel() const {
  return std::all_of(TargetCounters.begin(), TargetCounters.end(),
                     [](const auto& c) { return c->IsTargetReachedSublevel(); });
}

bool LevelData::WaitForMoveOut() const {
  return std::any_of(TargetCounters.begin(), TargetCounters.end(), [](const auto& c) { return c->NotFinishUntilMoveOut; });
}
