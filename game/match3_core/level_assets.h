#pragma once
// Names of the resources that shipped level data refers to: item, ingredient and
// block templates and the looks that goals count. The block and item templates must
// carry exactly these looks for the goals to match them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/match3_core/level_data_enums.h"

inline constexpr std::string_view ITEM_TEMPLATE = "Items/Item";
inline constexpr std::string_view INGREDIENT_TEMPLATE = "Items/Ingredient";
inline constexpr std::string_view TIME_BOMB_TEMPLATE = "Items/TimeBomb";
inline constexpr std::string_view STAR_SPRITE = "UI/star";
inline constexpr int INGREDIENT_LOOKS = 2;

// "Items/item_<color>": the look of a plain item of that colour.
std::string ItemColorSprite(int color);
// The colour an item colour look stands for; none for any other name.
std::optional<int> ItemColorOfSprite(std::string_view sprite);
// "Items/ingredient_<index>"
std::string IngredientSprite(int index);
// "Blocks/" + the kind's member name: the block template of a kind.
std::string BlockTemplate(SquareTypesM3 kind);
// The kind a block template stands for: its name is the last part of its path.
std::optional<SquareTypesM3> KindOfTemplate(std::string_view templatePath);
// The looks of a block kind, one per layer of a run (a longer run repeats the last).
std::vector<std::string> BlockLookSprites(SquareTypesM3 kind);
