#pragma once
// Looks of a goal: sprites by resource name, one of them marked for the header.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class LevelJsonReader;

struct SpriteObject {
  std::string icon;  // sprite resource name
  bool uiSprite = false;
};

using SpriteList = std::vector<SpriteObject>;

SpriteList ReadSpriteList(const LevelJsonReader& in);
nlohmann::ordered_json ToJson(const SpriteList& sprites);
