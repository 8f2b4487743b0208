#pragma once
// One match-3 level as stored: its sub-level fields, its target kind, limit, colours,
// star scores and tutorial. The play-time members (target object, counters, shared
// list) are filled by whoever prepares the level for play.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/match3_core/field_data.h"
#include "game/match3_core/level_data_enums.h"
#include "game/match3_core/record_hash.h"
#include "game/match3_core/sub_target_container.h"
#include "game/match3_core/target_container.h"
#include "game/match3_core/target_editor_scriptable.h"

class LevelJsonReader;
class Target;         // the level's target-kind object
class TargetCounter;  // one counted goal of the level in play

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
  // sub-targets and no target object or counters yet. Its target kind becomes the shared
  // list's kind of the same name; when the list has none, the stored kind stays and a
  // warning is logged.
  LevelData DeepCopy(int level) const;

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
