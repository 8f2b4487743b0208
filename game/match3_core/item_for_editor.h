#pragma once
// A preset item of a square: placed when the field is built, never recoloured.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "game/match3_core/level_data_enums.h"

class LevelJsonReader;

struct ItemForEditor {
  int Color = 0;  // colour index; -1 lets the board choose
  ItemsTypesM3 ItemType = ItemsTypesM3::NONE;
  std::string Texture;  // sprite resource name; empty is none
  std::string Item;     // item template resource name; empty is none
  bool EnableMarmaladeTargets = false;
  std::vector<glm::ivec2> TargetMarmaladePositions;  // x = column, y = row
  int order = 0;

  // The board places a preset that has a picture or a kind of its own.
  bool IsPlaced() const { return !Texture.empty() || ItemType != ItemsTypesM3::NONE; }
};

ItemForEditor ReadItemForEditor(const LevelJsonReader& in);
nlohmann::ordered_json ToJson(const ItemForEditor& item);
