#pragma once
// One target kind of the shared target list: how its goals are collected and counted
// and which templates count for it. The kind's name is also the class name of the
// level's target-kind object; "Stars" marks the star goal.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/match3_core/level_data_enums.h"
#include "game/match3_core/sprite_list.h"

class LevelJsonReader;

// The target kinds a level's target container may name: the class names of the
// target-kind objects.
inline constexpr std::array<std::string_view, 6> TARGET_KIND_NAMES{"CollectItems", "Ingredients", "JellyBlock",
                                                                   "SolidBlock",   "Stars",       "SugarSquare"};

struct LocalizationIndex {
  std::string text;  // default text
  int index = 0;     // id in the localized text table
};

struct LocalizationIndexFolder {
  LocalizationIndex description;
  LocalizationIndex failed;
};

struct SprArray {
  SpriteList sprites;
};

using SprArrays = std::vector<SprArray>;

struct TargetContainer {
  std::string name;
  std::optional<LocalizationIndexFolder> localization;
  CollectingTypes collectAction = CollectingTypes::Destroy;
  SetCount setCount = SetCount::Manually;
  bool CanSwithSublevel = false;  // the goal never holds back the change to the next sub-level
  std::optional<SprArrays> defaultSprites;
  std::vector<std::string> prefabs;  // template resource names; the first is the goal's template

  bool IsStars() const { return name == "Stars"; }
  // The goal's one-line words in the player's language, for the target row and for the
  // continue offer; empty when the kind has none.
  std::string GetDescription() const;
  std::string GetFailedDescription() const;
};

TargetContainer ReadTargetContainer(const LevelJsonReader& in);
nlohmann::ordered_json ToJson(const TargetContainer& target);
