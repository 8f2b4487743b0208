/*
 * Reads, writes and searches the shared list of target kinds, leaving each entry to the
 * TargetContainer functions and keeping the order both ways.
 */
#include "game/match3_core/target_editor_scriptable.h"

#include "game/match3_core/level_json_reader.h"
#include "game/match3_core/level_limits.h"

const TargetContainer* TargetEditorScriptable::GetTargetbyName(std::string_view name) const {
  for (const auto& target : targets) {
    // The pointer leads into targets, so it dangles once that vector reallocates or the list is
    // destroyed.
    if (target.name == name) return &target;
  }
  return nullptr;
}

TargetEditorScriptable ReadTargetEditorScriptable(const LevelJsonReader& in) {
  in.ExpectObject({"targets"});
  TargetEditorScriptable list;
  ReadList(in.Child("targets"), list.targets, MAX_SHARED_TARGETS, ReadTargetContainer);
  return list;
}

nlohmann::ordered_json ToJson(const TargetEditorScriptable& list) {
  // Starting from an explicit array makes an empty list come out as [] and not null.
  auto targets = nlohmann::ordered_json::array();
  for (const auto& target : list.targets) targets.push_back(ToJson(target));
  return {{"targets", targets}};
}
