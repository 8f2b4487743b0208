/*
 * Reads, writes and copies a level, and keeps the goals it is played for. ReadLevelData and ToJson
 * handle the stored form. For play, LoadTargetObject has to supply the shared target list before
 * InitTargetObjects turns the goals into TargetCounters, because a goal whose kind is not found
 * there is left out. The questions about goals, and the marking of items and squares, then work on
 * those counters.
 */
#include "game/match3_core/level_data.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/core/game_object.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/level_json_reader.h"
#include "game/match3_core/level_limits.h"
#include "game/match3_core/object_pooler.h"
#include "game/match3_core/target.h"
#include "game/match3_core/target_component.h"
#include "game/match3_core/target_counter.h"
#include "game/match3_core/target_level.h"

LevelData::LevelData(int currentLevel) : Name("Level " + std::to_string(currentLevel)), levelNum(currentLevel) {}

// Null when the index is outside the list, so callers must test. The pointer leads into the vector
// and is valid until fields is changed.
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
  // The array is the level's own copy of the targets; a null list leaves it empty.
  targetEditorArray = targetEditorObject ? targetEditorObject->targets : std::vector<TargetContainer>{};
}

LevelData LevelData::DeepCopy(int level) const {
  LevelData copy = *this;
  copy.levelNum = level;
  copy.Name = "Level " + std::to_string(level);
  copy.targetObject = nullptr;
  // The counters are shared pointers, so keeping them would make both levels count on the same
  // objects. The copy has none until InitTargetObjects is run on it.
  copy.TargetCounters.clear();
  copy.subTargetsContainers.clear();
  for (const auto& sub : subTargetsContainers) copy.subTargetsContainers.push_back(sub.DeepCopy());
  // The entry of the shared list replaces the kind stored in the level. With an empty list there
  // is nothing to search, and the stored kind stays without a warning.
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
  if (target) {
    // An unknown name leaves targetObject null, and InitTargetObjects then skips its last part.
    copy.targetObject = MakeTarget(target->name);
    if (!copy.targetObject) engine::Log::Error(copy.Name + ": no target kind is named \"" + target->name + "\"");
  }
  return copy;
}

LevelData ReadLevelData(const LevelJsonReader& in, int levelNum) {
  // Required and optional names are listed together. A new stored field has to be added here, in
  // the reads below and in ToJson.
  in.ExpectObject({"Name", "levelNum", "fields", "target", "targetIndex", "limitType", "ingrCountTarget", "limit",
                   "colorLimit", "star1", "star2", "star3", "enableMarmalade", "selectedTutorial",
                   "currentSublevelIndex", "subTargetsContainers"});
  // The caller's number is a default: for 7 the level is "Level 7" unless the stored Name and
  // levelNum say otherwise.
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
    // The argument limits the length and the result is the actual one, so an array of one element
    // has to be refused here, before Element(1) is read.
    if (v.ExpectArray(2) != 2) v.Fail("expected two integers");
    level.ingrCountTarget = {ReadInt(v.Element(0)), ReadInt(v.Element(1))};
  });

  const LevelJsonReader target = in.Child("target");
  // ToJson writes null for a level without a target, but a level read here must have one.
  if (target.IsNull()) target.Fail("missing target kind");
  level.target = ReadTargetContainer(target);
  in.Optional("subTargetsContainers", [&](const LevelJsonReader& v) {
    ReadList(v, level.subTargetsContainers, MAX_TARGETS, ReadSubTargetContainer);
  });

  const LevelJsonReader fields = in.Child("fields");
  // An empty list is refused, which keeps the upper bound of currentSublevelIndex below from
  // becoming -1.
  if (fields.ExpectArray(MAX_FIELDS) == 0) fields.Fail("no field");
  ReadList(fields, level.fields, MAX_FIELDS, ReadFieldData);
  // Has to follow the fields, whose number sets the range: with three fields the index may be 0 to
  // 2.
  in.Optional("currentSublevelIndex", [&](const LevelJsonReader& v) {
    level.currentSublevelIndex = ReadInt(v, 0, static_cast<int>(level.fields.size()) - 1);
  });
  return level;
}

// The keys keep the order in which they are added. State of play, such as TargetCounters and
// targetObject, is not written.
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

// With no counters this is true, as it is for the sublevel test below: a level without goals
// counts as reached.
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

namespace {

// The last part of a template's path: its name, and the tag its pooled copies answer to.
std::string_view TemplateName(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Pooled objects are used again and may already carry the component, so it is added just once.
void Mark(engine::GameObject* obj) {
  if (!obj->GetComponent<TargetComponent>()) obj->AddComponent<TargetComponent>();
}

}  // namespace

// With forPlay false the counters stay as they are and just the target object is set up.
void LevelData::InitTargetObjects(bool forPlay, const TargetLevel* goals) {
  if (forPlay) {
    TargetCounters.clear();
    if (!goals) engine::Log::Error(Name + ": no goal list; the level has no goals");
    for (const TargetObject& goal : goals ? goals->targets : TargetList{}) {
      const TargetContainer* shared = targetEditorObject ? goal.targetType.GetTarget(*targetEditorObject) : nullptr;
      if (!shared) {
        engine::Log::Error(Name + ": goal kind " + std::to_string(goal.targetType.type) +
                           " is not in the shared target list; the goal is left out");
        continue;
      }
      // A copy, because setCount may be changed below and the shared list serves other levels too.
      TargetContainer kind = *shared;
      // This has to come before the test for a count of 0: a spread goal set by hand to 0 is
      // switched to counting from the level and so is kept, not dropped.
      if (kind.collectAction == CollectingTypes::Spread && kind.setCount == SetCount::Manually) {
        engine::Log::Warning(Name + ": spread goal \"" + kind.name +
                             "\" is counted by hand and could only grow; it is counted from the level");
        kind.setCount = SetCount::FromLevel;
      }
      // A goal counted by hand with nothing to collect gets no counter.
      if (kind.setCount == SetCount::Manually && goal.CountDrawer.count == 0) continue;
      std::vector<std::string> sprites;
      for (const SpriteObject& sprite : goal.sprites) sprites.push_back(sprite.icon);
      // Taken out before kind is moved into the counter. A goal whose kind has no prefab gets an
      // empty name, and SetItemTarget and SetSquareTarget pass over it.
      std::string prefab = kind.prefabs.empty() ? std::string() : kind.prefabs.front();
      TargetCounters.push_back(std::make_shared<TargetCounter>(std::move(prefab), goal.CountDrawer.count,
                                                               std::move(sprites), -1, std::move(kind),
                                                               goal.NotFinishUntilMoveOut, goal, this));
    }
  }
  if (!targetObject) return;
  targetObject->subTargetContainers = subTargetsContainers;
  // The target object is initialised when there are sub-targets; otherwise the error is logged and
  // InitTarget is not called.
  if (!targetObject->subTargetContainers.empty()) {
    targetObject->InitTarget(*this);
  } else {
    engine::Log::Error("set " + (target ? target->name : std::string()) + " more than 0");
  }
}

std::vector<std::shared_ptr<TargetCounter>> LevelData::GetTargetsByAction(CollectingTypes action) const {
  std::vector<std::shared_ptr<TargetCounter>> out;
  for (const auto& c : TargetCounters)
    if (c->collectingAction == action) out.push_back(c);
  return out;
}

bool LevelData::IsTargetByNameExist(const std::string& targetName) const {
  return std::any_of(TargetCounters.begin(), TargetCounters.end(),
                     [&](const auto& c) { return c->targetLevel.name == targetName; });
}

bool LevelData::IsTargetByActionExist(CollectingTypes action) const {
  return std::any_of(TargetCounters.begin(), TargetCounters.end(),
                     [&](const auto& c) { return c->targetLevel.collectAction == action; });
}

// The pointer leads into a counter, so it must not be kept longer than that counter. Null when
// there are no counters, or when just star goals are left to skip.
const TargetContainer* LevelData::GetFirstTarget(bool skipStars) const {
  for (const auto& c : TargetCounters)
    if (!skipStars || !c->IsTargetStars()) return &c->targetLevel;
  return nullptr;
}

std::vector<std::shared_ptr<TargetCounter>> LevelData::GetTargetContainersForUI() const {
  std::vector<std::shared_ptr<TargetCounter>> out;
  // A star goal is left out when it stands beside another goal; as the level's single goal it is
  // shown.
  for (const auto& c : TargetCounters)
    if (TargetCounters.size() < 2 || !c->IsTargetStars()) out.push_back(c);
  // The sort is stable, so goals with equal counts keep their order: counts 5, 3, 5 become 3, 5, 5
  // with the first 5 still ahead of the second.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->count < b->count; });
  return out;
}

std::vector<std::string> LevelData::GetTargetSprites() const {
  std::vector<std::string> out;
  for (const auto& c : GetTargetContainersForUI())
    if (!c->extraObject.empty()) out.push_back(c->extraObject);
  return out;
}

void LevelData::SetItemTarget(ItemM3* item) {
  if (!item) return;
  // The pool's name for the object is what goals are compared with, so an item without a
  // PoolBehaviour is not marked.
  const auto* pooled = item->GetComponent<PoolBehaviour>();
  if (!pooled) return;
  for (const auto& c : TargetCounters) {
    // A goal with nothing left to collect marks no more items. For the rest, a prefab
    // "Items/Ingredient" matches the pooled name "Ingredient".
    if (c->targetPrefab.empty() || c->count < 1 || TemplateName(c->targetPrefab) != pooled->name) continue;
    Mark(item->gameObject());
  }
}

// Each call adds one to the matching goal, so three jelly squares passed in turn add 3, and
// passing the same square twice would count it twice. The count is not tested first, as it is for
// items, because a goal counted from the level can still be at 0 here. If several goals match, the
// first one gets the count.
void LevelData::SetSquareTarget(engine::GameObject* obj, SquareTypesM3 sqType) {
  if (!obj) return;
  const auto goal = std::find_if(TargetCounters.begin(), TargetCounters.end(), [&](const auto& c) {
    return !c->targetPrefab.empty() && TemplateName(c->targetPrefab) == EnumName(sqType);
  });
  if (goal == TargetCounters.end()) return;
  (*goal)->changeCount(1);
  Mark(obj);
}
