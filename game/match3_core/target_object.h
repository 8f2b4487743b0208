#pragma once
// One goal entry of a level's target list: which shared kind it is, the looks that
// count for it and how many to collect.
#include <nlohmann/json_fwd.hpp>

#include "game/match3_core/sprite_list.h"
#include "game/match3_core/target_editor_scriptable.h"

class LevelJsonReader;

struct TargetType {
  int type = 0;  // index into the shared target list

  // Entry type of the shared list, or none when the index is outside it.
  const TargetContainer* GetTarget(const TargetEditorScriptable& list) const;
};

struct Count {
  int count = 0;
};

struct BoolScoreShow {
  bool ShowTheScore = false;  // a star goal counts score points instead of stars
};

struct TargetObject {
  TargetType targetType;
  SpriteList sprites;
  Count CountDrawer;
  bool NotFinishUntilMoveOut = false;
  BoolScoreShow ShowTheScoreForStar;
};

TargetObject ReadTargetObject(const LevelJsonReader& in);
nlohmann::ordered_json ToJson(const TargetObject& target);
