/*
 * Converts one block layer of a square between level JSON and SquareTypeLayer. Only squareType is
 * read unconditionally; other members keep their struct initializers when absent. The writer omits
 * members equal to those same initializers, so changing a default in the struct changes what
 * already written files mean.
 */
#include "game/match3_core/square_type_layer.h"

#include "game/match3_core/level_json_reader.h"
#include "game/match3_core/level_limits.h"

SquareTypeLayer ReadSquareTypeLayer(const LevelJsonReader& in) {
  in.ExpectObject({"squareType", "anotherSquare", "originalPos", "rotate", "size"});
  SquareTypeLayer layer;
  layer.squareType = ReadEnum<SquareTypesM3>(in.Child("squareType"));
  in.Optional("anotherSquare", [&](const LevelJsonReader& v) { layer.anotherSquare = ReadBool(v); });
  // A position is a cell index, so it stops at MAX_BOARD_SIDE - 1, while size below is an extent
  // and may equal MAX_BOARD_SIDE.
  in.Optional("originalPos",
              [&](const LevelJsonReader& v) { layer.originalPos = ReadGridPosition(v, 0, MAX_BOARD_SIDE - 1); });
  in.Optional("rotate", [&](const LevelJsonReader& v) { layer.rotate = ReadBool(v); });
  in.Optional("size", [&](const LevelJsonReader& v) { layer.size = ReadGridPosition(v, 0, MAX_BOARD_SIDE); });
  return layer;
}

nlohmann::ordered_json ToJson(const SquareTypeLayer& layer) {
  // Members at their construction value are left out; reading puts them back.
  const SquareTypeLayer initial;
  nlohmann::ordered_json j;
  // Written even when it is NONE, because the reader asks for it unconditionally.
  j["squareType"] = EnumJson(layer.squareType);
  if (layer.anotherSquare != initial.anotherSquare) j["anotherSquare"] = layer.anotherSquare;
  if (layer.originalPos != initial.originalPos) j["originalPos"] = GridPositionJson(layer.originalPos);
  if (layer.rotate != initial.rotate) j["rotate"] = layer.rotate;
  if (layer.size != initial.size) j["size"] = GridPositionJson(layer.size);
  return j;
}
