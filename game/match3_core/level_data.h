#pragma once
// One match-3 level as stored: its sub-level fields, its target kind, limit, colours,
// star scores and tutorial. The play-time members (target object, counters, shared
// list) are filled by whoever prepares the level for play.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/match3_core/field_data.h"
#include "game/match3_core/level_data_enums.h"
#include "game/match3_core/record_hash.h"
#include "game/match3_core/sub_target_container.h"
#include "game/match3_core/target_container.h"
#include "game/match3_core/target_editor_scriptable.h"

class ItemM3;
class LevelJsonReader;
class Target;         // the level's target-kind object
class TargetCounter;  // one counted goal of the level in play
struct TargetLevel;
namespace engine {
class GameObject;
}

struct LevelData {
  explicit LevelData(int currentLevel = 0);

  std::string Name;
  int levelNum = 0;
  RecordHash hashCode;
  std::vector<FieldData> fields;  // in the order they are played
  std::optional<TargetContainer> target;
  std::shared_ptr<Target> targetObject;
  int targetIndex = 0;
  LIMIT limitType = LIMIT::MOVES;
  std::array<int, 2> ingrCountTarget{0, 0};
  int limit = 25;       // moves or seconds
  int colorLimit = 5;   // item colours in play
  int star1 = 100;
  int star2 = 300;
  int star3 = 500;
  bool enableMarmalade = false;
  int selectedTutorial = 0;
  int currentSublevelIndex = 0;
  std::shared_ptr<const TargetEditorScriptable> targetEditorObject;
  std::vector<TargetContainer> targetEditorArray;
  std::vector<SubTargetContainer> subTargetsContainers;
  std::vector<std::shared_ptr<TargetCounter>> TargetCounters;

  // The field in play, or none when currentSublevelIndex is outside fields.
  FieldData* GetField();
  const FieldData* GetField() const;
  // Converts every field to layered form.
  void CheckLayers();
  // Takes the shared target list.
  void LoadTargetObject(std::shared_ptr<const TargetEditorScriptable> list);
  // A copy for playing level `level`, numbered and named for it, with fresh fields and
  // sub-targets, no counters yet and a new target-kind object of its kind's name (none,
  // with an error logged, for a name that names no kind). Its target kind becomes the
  // shared list's kind of the same name; when the list has none, the stored kind stays
  // and a warning is logged.
  LevelData DeepCopy(int level) const;
  // For play: one counter per goal entry of `goals` (entries counted by hand with a count
  // of 0 dropped); then the target-kind object gets the sub-targets and, when there are
  // any, is initialised. A spread goal counted by hand would only ever grow: it is read
  // as counted from the level, with a warning.
  void InitTargetObjects(bool forPlay, const TargetLevel* goals);
  Target* GetTargetObject() const { return targetObject.get(); }

  // Queries on the counters.
  std::vector<std::shared_ptr<TargetCounter>> GetTargetCounters() const { return TargetCounters; }
  std::vector<std::shared_ptr<TargetCounter>> GetTargetsByAction(CollectingTypes action) const;
  bool IsTargetByNameExist(const std::string& targetName) const;
  bool IsTargetByActionExist(CollectingTypes action) const;
  // The kind of the first counter (the first that is not the star goal, with skipStars);
  // none when there is no such counter.
  const TargetContainer* GetFirstTarget(bool skipStars) const;
  // The counters to show: without the star goal when there are two or more, fewest first,
  // equal counts in list order.
  std::vector<std::shared_ptr<TargetCounter>> GetTargetContainersForUI() const;
  // The header looks of GetTargetContainersForUI, skipping counters without one.
  std::vector<std::string> GetTargetSprites() const;

  // A new item's colour was made: each goal with a template whose pool tag the item
  // carries, and something left to do, marks it.
  void SetItemTarget(ItemM3* item);
  // A square, layer or obstacle of `sqType` was made as `obj`: the first goal whose
  // template is named after the kind counts 1 more and marks it.
  void SetSquareTarget(engine::GameObject* obj, SquareTypesM3 sqType);

  // Every counter's total target is met (true without counters).
  bool IsTotalTargetReached() const;
  // Every counter's target on the current field is met.
  bool IsTargetReachedSublevel() const;
  // Some goal counts only when items leave the board.
  bool WaitForMoveOut() const;
};

// Reads a stored level record; the level number names it in messages and
// gives the construction values.
LevelData ReadLevelData(const LevelJsonReader& in, int levelNum);
nlohmann::ordered_json ToJson(const LevelData& level);
