#pragma once
// A sub-target handed to the level's target-kind object. Files store the template,
// the count and the extra object; the rest is filled while the level plays.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/match3_core/level_data_enums.h"
#include "game/match3_core/target_container.h"

class LevelJsonReader;

struct SubTargetContainer {
  SubTargetContainer() = default;
  SubTargetContainer(std::string prefab, int count, std::string extra)
      : targetPrefab(std::move(prefab)), count(count), preCount(count), extraObject(std::move(extra)) {}

  std::string targetPrefab;  // template resource name; empty is none
  int count = 0;
  int Savecount = 0;
  int preCount = 0;
  std::string extraObject;  // sprite or object resource name; empty is none
  std::vector<std::string> extraObjects;
  int color = 0;
  std::optional<TargetContainer> targetLevel;
  CollectingTypes collectingAction = CollectingTypes::Destroy;

  int GetCount() const { return count; }
  void changeCount(int i) { count = preCount = std::max(count + i, 0); }
  SubTargetContainer DeepCopy() const { return SubTargetContainer(targetPrefab, count, extraObject); }
};

SubTargetContainer ReadSubTargetContainer(const LevelJsonReader& in);
nlohmann::ordered_json ToJson(const SubTargetContainer& sub);
