#pragma once
// The shared list of target kinds ("Levels/TargetEditorScriptable"); goal entries
// name a kind by its index here.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/match3_core/target_container.h"

class LevelJsonReader;

struct TargetEditorScriptable {
  std::vector<TargetContainer> targets;

  // The first kind with that name, or none.
  const TargetContainer* GetTargetbyName(std::string_view name) const;
};

TargetEditorScriptable ReadTargetEditorScriptable(const LevelJsonReader& in);
nlohmann::ordered_json ToJson(const TargetEditorScriptable& list);
