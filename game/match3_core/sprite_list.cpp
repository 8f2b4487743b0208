/*
 * Reads and writes a goal's sprite list as a JSON array, with at most MAX_SPRITES entries on
 * reading.
 */
#include "game/match3_core/sprite_list.h"

#include "game/match3_core/level_json_reader.h"
#include "game/match3_core/level_limits.h"

SpriteList ReadSpriteList(const LevelJsonReader& in) {
  SpriteList sprites;
  ReadList(in, sprites, MAX_SPRITES, [](const LevelJsonReader& e) {
    e.ExpectObject({"icon", "uiSprite"});
    SpriteObject sprite;
    sprite.icon = ReadResourceName(e.Child("icon"));
    // Without this member the sprite stays unmarked; ToJson writes the flag even when it is false.
    e.Optional("uiSprite", [&](const LevelJsonReader& v) { sprite.uiSprite = ReadBool(v); });
    return sprite;
  });
  return sprites;
}

nlohmann::ordered_json ToJson(const SpriteList& sprites) {
  auto j = nlohmann::ordered_json::array();
  for (const auto& sprite : sprites) j.push_back({{"icon", ResourceNameJson(sprite.icon)}, {"uiSprite", sprite.uiSprite}});
  return j;
}
