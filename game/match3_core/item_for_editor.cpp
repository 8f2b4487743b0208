/*
 * Reads and writes a square's preset item as JSON. Reading starts from the struct's defaults and
 * overwrites the fields that are present; writing emits kind, colour, texture and item
 * unconditionally and the others only when they differ from the defaults.
 */
#include "game/match3_core/item_for_editor.h"

#include "game/match3_core/level_json_reader.h"
#include "game/match3_core/level_limits.h"

ItemForEditor ReadItemForEditor(const LevelJsonReader& in) {
  in.ExpectObject({"Color", "ItemType", "Texture", "Item", "EnableMarmaladeTargets", "TargetMarmaladePositions",
                   "order"});
  ItemForEditor item;
  in.Optional("Color", [&](const LevelJsonReader& v) { item.Color = ReadInt(v, -1, MAX_COLOR_INDEX); });
  in.Optional("ItemType", [&](const LevelJsonReader& v) { item.ItemType = ReadEnum<ItemsTypesM3>(v); });
  in.Optional("Texture", [&](const LevelJsonReader& v) { item.Texture = ReadResourceName(v); });
  in.Optional("Item", [&](const LevelJsonReader& v) { item.Item = ReadResourceName(v); });
  in.Optional("EnableMarmaladeTargets",
              [&](const LevelJsonReader& v) { item.EnableMarmaladeTargets = ReadBool(v); });
  in.Optional("TargetMarmaladePositions", [&](const LevelJsonReader& v) {
    // The limit allows one target for each square of the largest board.
    ReadList(v, item.TargetMarmaladePositions, MAX_BOARD_SIDE * MAX_BOARD_SIDE,
             [](const LevelJsonReader& p) { return ReadGridPosition(p, 0, MAX_BOARD_SIDE - 1); });
  });
  in.Optional("order", [&](const LevelJsonReader& v) { item.order = ReadInt(v); });
  return item;
}

nlohmann::ordered_json ToJson(const ItemForEditor& item) {
  // The reference for what may be left out: changing a default in the struct also changes how data
  // without that key reads back.
  const ItemForEditor initial;
  nlohmann::ordered_json j;
  j["ItemType"] = EnumJson(item.ItemType);
  j["Color"] = item.Color;
  j["Texture"] = ResourceNameJson(item.Texture);
  j["Item"] = ResourceNameJson(item.Item);
  if (item.EnableMarmaladeTargets != initial.EnableMarmaladeTargets) {
    j["EnableMarmaladeTargets"] = item.EnableMarmaladeTargets;
  }
  if (!item.TargetMarmaladePositions.empty()) {
    // ordered_json keeps its members in a vector, so this reference must not be used after another
    // key is added to j.
    auto& positions = j["TargetMarmaladePositions"] = nlohmann::ordered_json::array();
    for (const auto& p : item.TargetMarmaladePositions) positions.push_back(GridPositionJson(p));
  }
  if (item.order != initial.order) j["order"] = item.order;
  return j;
}
