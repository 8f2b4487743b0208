/*
 * Reads one field of a level from JSON, writes it back, and turns the older block and obstacle
 * form of its squares into a list of layers. ReadFieldData does not convert, so ConvertToLayered
 * is a separate step.
 */
#include "game/match3_core/field_data.h"

#include <algorithm>
#include <string>

#include "game/match3_core/level_json_reader.h"
#include "game/match3_core/level_limits.h"

void FieldData::ConvertToLayered() {
  if (layers != 0) return;
  std::size_t most = 0;
  for (auto& square : levelSquares) {
    // Squares that already have layers are kept, and a NONE block stays without layers even if it
    // names an obstacle. A block of 2 layers with an obstacle of 1 becomes EmptySquare, block,
    // block, obstacle, which makes 4.
    if (square.blocks.empty() && square.block != SquareTypesM3::NONE) {
      square.blocks.push_back(SquareTypeLayer{.squareType = SquareTypesM3::EmptySquare});
      AddLayers(square, square.block, square.blockLayer);
      AddLayers(square, square.obstacle, square.obstacleLayer);
    }
    most = std::max(most, square.blocks.size());
  }
  layers = static_cast<int>(most);
}

void FieldData::AddLayers(SquareBlocks& square, SquareTypesM3 type, int count) {
  // The EmptySquare base is already in place, so a block of that type adds nothing more.
  if (type == SquareTypesM3::NONE || type == SquareTypesM3::EmptySquare) return;
  for (int i = 0; i < count; ++i) square.blocks.push_back(SquareTypeLayer{.squareType = type});
}

FieldData ReadFieldData(const LevelJsonReader& in) {
  in.ExpectObject({"subLevel", "maxRows", "maxCols", "noRegenLevel", "levelSquares", "row", "bombTimer", "layers"});
  FieldData field;
  // The sizes are read first because the square count is checked against them, and the lower bound
  // of 1 keeps the division by maxCols below valid.
  field.maxRows = ReadInt(in.Child("maxRows"), 1, MAX_BOARD_SIDE);
  field.maxCols = ReadInt(in.Child("maxCols"), 1, MAX_BOARD_SIDE);
  in.Optional("subLevel", [&](const LevelJsonReader& v) { field.subLevel = ReadInt(v); });
  in.Optional("noRegenLevel", [&](const LevelJsonReader& v) { field.noRegenLevel = ReadBool(v); });
  in.Optional("row", [&](const LevelJsonReader& v) { field.row = ReadInt(v); });
  in.Optional("bombTimer", [&](const LevelJsonReader& v) { field.bombTimer = ReadInt(v, 0, MAX_COUNT); });
  in.Optional("layers", [&](const LevelJsonReader& v) { field.layers = ReadInt(v, 0, static_cast<int>(MAX_SQUARE_LAYERS)); });

  const LevelJsonReader squares = in.Child("levelSquares");
  const std::size_t expected = static_cast<std::size_t>(field.maxRows * field.maxCols);
  const std::size_t count = squares.ExpectArray(MAX_BOARD_SIDE * MAX_BOARD_SIDE);
  if (count != expected) {
    squares.Fail(std::to_string(count) + " squares for a board of " + std::to_string(field.maxRows) + " rows and " +
                 std::to_string(field.maxCols) + " columns (" + std::to_string(expected) + " expected)");
  }
  // A new FieldData starts with 81 default squares, which would otherwise stand in front of the
  // ones read.
  field.levelSquares.clear();
  field.levelSquares.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Entry 10 of a board 9 columns wide is row 1, column 1.
    const int r = static_cast<int>(i) / field.maxCols;
    const int c = static_cast<int>(i) % field.maxCols;
    field.levelSquares.push_back(ReadSquareBlocks(squares.Element(i).AtCell(r, c)));
  }
  return field;
}

// Writes the same keys ReadFieldData accepts; hashCode is not among them.
nlohmann::ordered_json ToJson(const FieldData& field) {
  nlohmann::ordered_json j;
  j["subLevel"] = field.subLevel;
  j["maxRows"] = field.maxRows;
  j["maxCols"] = field.maxCols;
  j["noRegenLevel"] = field.noRegenLevel;
  j["row"] = field.row;
  j["bombTimer"] = field.bombTimer;
  j["layers"] = field.layers;
  // ordered_json keeps its members in a vector, so adding another key to j while this reference is
  // in use could invalidate it.
  auto& squares = j["levelSquares"] = nlohmann::ordered_json::array();
  for (const auto& square : field.levelSquares) squares.push_back(ToJson(square));
  return j;
}
