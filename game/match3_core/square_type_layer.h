#pragma once
// One stored block layer of a square.
#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "game/match3_core/level_data_enums.h"

class LevelJsonReader;

struct SquareTypeLayer {
  SquareTypesM3 squareType = SquareTypesM3::NONE;
  // A layer of a block anchored at another square (big blocks): the anchor's layer
  // is shared, found at originalPos (x = column, y = row).
  bool anotherSquare = false;
  glm::ivec2 originalPos{0, 0};
  bool rotate = false;
  glm::ivec2 size{0, 0};
};

SquareTypeLayer ReadSquareTypeLayer(const LevelJsonReader& in);
nlohmann::ordered_json ToJson(const SquareTypeLayer& layer);
