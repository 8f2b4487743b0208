#pragma once
// One square of a stored field: its layers (or, in the older unlayered form, its
// block and obstacle kinds with their counts), its fall topology and its preset item.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"
#include "game/match3_core/item_for_editor.h"
#include "game/match3_core/level_data_enums.h"
#include "game/match3_core/square_type_layer.h"

class LevelJsonReader;

struct SquareBlocks {
  std::vector<SquareTypeLayer> blocks;  // bottom first; the last is the top layer
  SquareTypesM3 block = SquareTypesM3::NONE;  // NONE marks a hole
  int blockLayer = 1;
  SquareTypesM3 obstacle = SquareTypesM3::NONE;
  int obstacleLayer = 1;
  glm::ivec2 position{0, 0};
  engine::Vector2 direction{0, 0};  // fall direction; down is (0, -1)
  bool enterSquare = false;
  bool isEnterTeleport = false;
  glm::ivec2 teleportCoordinatesLinked{-1, -1};  // exit of a teleport starting here; (-1, -1) is none
  glm::ivec2 teleportCoordinatesLinkedBack{-1, -1};
  engine::Rect guiRect;
  std::optional<ItemForEditor> item;

  // A hole: the board builds no playable square here.
  bool IsHole() const {
    return block == SquareTypesM3::NONE || (!blocks.empty() && blocks.back().squareType == SquareTypesM3::NONE);
  }
  bool HasTeleport() const { return teleportCoordinatesLinked != glm::ivec2{-1, -1}; }
};

SquareBlocks ReadSquareBlocks(const LevelJsonReader& in);
nlohmann::ordered_json ToJson(const SquareBlocks& square);
