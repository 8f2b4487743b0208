/*
 * Builds resource names from colours, indices and block kinds, and reads a colour or a kind back
 * from a name. Each pair of functions has to agree on the form of the name, or a name built here
 * is no longer recognised.
 */
#include "game/match3_core/level_assets.h"

#include <charconv>

namespace {

constexpr std::string_view ITEM_COLOR_PREFIX = "Items/item_";

// Lower-case look names per kind; a solid block shows a cracked second look.
struct KindLooks {
  SquareTypesM3 kind;
  std::string_view stem;
  int looks;
};

// A kind without an entry has no looks: BlockLookSprites returns an empty list for it.
constexpr KindLooks KIND_LOOKS[] = {
    {SquareTypesM3::EmptySquare, "empty", 1},  {SquareTypesM3::SugarSquare, "sugar", 1},
    {SquareTypesM3::WireBlock, "wire", 1},     {SquareTypesM3::SolidBlock, "solid", 2},
    {SquareTypesM3::ThrivingBlock, "thriving", 1}, {SquareTypesM3::JellyBlock, "jelly", 1},
    {SquareTypesM3::SpiralBlock, "spiral", 1}, {SquareTypesM3::UndestrBlock, "undestr", 1},
    {SquareTypesM3::BigBlock, "big", 1},
};

}  // namespace

std::string ItemColorSprite(int color) { return std::string(ITEM_COLOR_PREFIX) + std::to_string(color); }

std::optional<int> ItemColorOfSprite(std::string_view sprite) {
  if (!sprite.starts_with(ITEM_COLOR_PREFIX)) return std::nullopt;
  const std::string_view digits = sprite.substr(ITEM_COLOR_PREFIX.size());
  int color = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), color);
  // The whole rest must be a number in its plain form. "Items/item_3x" fails because parsing stops
  // at the x, and "Items/item_03" fails because colour 3 is written "Items/item_3".
  if (error != std::errc() || end != digits.data() + digits.size() || ItemColorSprite(color) != sprite) {
    return std::nullopt;
  }
  return color;
}

std::string IngredientSprite(int index) { return "Items/ingredient_" + std::to_string(index); }

std::string BlockTemplate(SquareTypesM3 kind) { return "Blocks/" + std::string(EnumName(kind)); }

std::optional<SquareTypesM3> KindOfTemplate(std::string_view templatePath) {
  const auto slash = templatePath.rfind('/');
  // "Blocks/WireBlock" is looked up as "WireBlock"; a path without a slash is looked up whole.
  return EnumFromName<SquareTypesM3>(slash == std::string_view::npos ? templatePath : templatePath.substr(slash + 1));
}

std::vector<std::string> BlockLookSprites(SquareTypesM3 kind) {
  for (const auto& entry : KIND_LOOKS) {
    if (entry.kind != kind) continue;
    std::vector<std::string> looks;
    // SolidBlock, with two looks, gives "Blocks/solid_0" and "Blocks/solid_1".
    for (int i = 0; i < entry.looks; ++i) looks.push_back("Blocks/" + std::string(entry.stem) + "_" + std::to_string(i));
    return looks;
  }
  return {};
}
