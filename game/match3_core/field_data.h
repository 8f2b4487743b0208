#pragma once
// One sub-level field of a level: a grid of squares played on a board of its own.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/match3_core/record_hash.h"
#include "game/match3_core/square_blocks.h"

class LevelJsonReader;

struct FieldData {
  RecordHash hashCode;
  int subLevel = 0;
  int maxRows = 0;
  int maxCols = 0;
  bool noRegenLevel = false;  // no reshuffle when no move is left
  // Row-major: the square in row r, column c is entry c + r * maxCols.
  std::vector<SquareBlocks> levelSquares = std::vector<SquareBlocks>(81);
  int row = 0;
  int bombTimer = 15;  // starting count of the time bombs of this field
  // Greatest layer count of any square; 0 means not yet converted to layered form.
  int layers = 0;

  // Gives every unlayered square its layers: EmptySquare, then blockLayer layers of
  // block and obstacleLayer layers of obstacle. A field already layered is left alone.
  void ConvertToLayered();
  // Appends count layers of type, unless type is NONE or EmptySquare.
  static void AddLayers(SquareBlocks& square, SquareTypesM3 type, int count);
};

FieldData ReadFieldData(const LevelJsonReader& in);
nlohmann::ordered_json ToJson(const FieldData& field);
