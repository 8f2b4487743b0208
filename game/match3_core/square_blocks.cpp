/*
 * Converts one board square between its JSON form and SquareBlocks. Reading starts from a freshly
 * constructed square and overwrites the members that are present; writing compares with another
 * fresh square to decide what to leave out. The defaults in the struct are therefore part of the
 * file format: changing one changes the meaning of files that omit that member.
 */
#include "game/match3_core/square_blocks.h"

#include "game/match3_core/level_json_reader.h"
#include "game/match3_core/level_limits.h"

SquareBlocks ReadSquareBlocks(const LevelJsonReader& in) {
  in.ExpectObject({"blocks", "block", "blockLayer", "obstacle", "obstacleLayer", "position", "direction",
                   "enterSquare", "isEnterTeleport", "teleportCoordinatesLinked", "teleportCoordinatesLinkedBack",
                   "guiRect", "item"});
  SquareBlocks square;
  // The one member not read through Optional; every other keeps its construction value when it is
  // absent.
  square.block = ReadEnum<SquareTypesM3>(in.Child("block"));
  in.Optional("blocks", [&](const LevelJsonReader& v) { ReadList(v, square.blocks, MAX_SQUARE_LAYERS, ReadSquareTypeLayer); });
  in.Optional("blockLayer", [&](const LevelJsonReader& v) { square.blockLayer = ReadInt(v, 0, MAX_LAYER_RUN); });
  in.Optional("obstacle", [&](const LevelJsonReader& v) { square.obstacle = ReadEnum<SquareTypesM3>(v); });
  in.Optional("obstacleLayer", [&](const LevelJsonReader& v) { square.obstacleLayer = ReadInt(v, 0, MAX_LAYER_RUN); });
  // A square's own position starts at 0, unlike the teleport links below, which also take -1.
  in.Optional("position", [&](const LevelJsonReader& v) { square.position = ReadGridPosition(v, 0, MAX_BOARD_SIDE - 1); });
  in.Optional("direction", [&](const LevelJsonReader& v) { square.direction = ReadVector2(v); });
  in.Optional("enterSquare", [&](const LevelJsonReader& v) { square.enterSquare = ReadBool(v); });
  in.Optional("isEnterTeleport", [&](const LevelJsonReader& v) { square.isEnterTeleport = ReadBool(v); });
  in.Optional("teleportCoordinatesLinked", [&](const LevelJsonReader& v) {
    // The lower bound is -1 because (-1, -1) stands for no teleport; 0 would refuse that value.
    square.teleportCoordinatesLinked = ReadGridPosition(v, -1, MAX_BOARD_SIDE - 1);
  });
  in.Optional("teleportCoordinatesLinkedBack", [&](const LevelJsonReader& v) {
    square.teleportCoordinatesLinkedBack = ReadGridPosition(v, -1, MAX_BOARD_SIDE - 1);
  });
  in.Optional("guiRect", [&](const LevelJsonReader& v) { square.guiRect = ReadRect(v); });
  in.Optional("item", [&](const LevelJsonReader& v) {
    // An explicit null means the same as a missing member: no preset item.
    if (!v.IsNull()) square.item = ReadItemForEditor(v);
  });
  return square;
}

nlohmann::ordered_json ToJson(const SquareBlocks& square) {
  // Members at their construction value are left out, except the two whose defaults
  // are traps (a hole, no flow): those are always written.
  const SquareBlocks initial;
  nlohmann::ordered_json j;
  j["block"] = EnumJson(square.block);
  j["direction"] = Vector2Json(square.direction);
  // An empty list is left out, which the reader turns back into an empty list.
  if (!square.blocks.empty()) {
    auto& layers = j["blocks"] = nlohmann::ordered_json::array();
    for (const auto& layer : square.blocks) layers.push_back(ToJson(layer));
  }
  if (square.blockLayer != initial.blockLayer) j["blockLayer"] = square.blockLayer;
  if (square.obstacle != initial.obstacle) j["obstacle"] = EnumJson(square.obstacle);
  if (square.obstacleLayer != initial.obstacleLayer) j["obstacleLayer"] = square.obstacleLayer;
  // Written without a comparison, so a square at (0, 0) states its position too.
  j["position"] = GridPositionJson(square.position);
  if (square.enterSquare != initial.enterSquare) j["enterSquare"] = square.enterSquare;
  if (square.isEnterTeleport != initial.isEnterTeleport) j["isEnterTeleport"] = square.isEnterTeleport;
  // A square without a teleport writes nothing here and gets (-1, -1) back from the defaults on
  // reading.
  if (square.teleportCoordinatesLinked != initial.teleportCoordinatesLinked) {
    j["teleportCoordinatesLinked"] = GridPositionJson(square.teleportCoordinatesLinked);
  }
  if (square.teleportCoordinatesLinkedBack != initial.teleportCoordinatesLinkedBack) {
    j["teleportCoordinatesLinkedBack"] = GridPositionJson(square.teleportCoordinatesLinkedBack);
  }
  if (square.guiRect != initial.guiRect) j["guiRect"] = RectJson(square.guiRect);
  // Left out when there is no preset item, so the writer itself never produces a null here.
  if (square.item) j["item"] = ToJson(*square.item);
  return j;
}
