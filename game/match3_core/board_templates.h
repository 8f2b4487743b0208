#pragma once
// The templates of the match-3 board, registered as prefabs under the resource paths
// the board, the pool settings and the level data name: the board and its square,
// "Blocks/" + each layer kind with its looks, the items of every kind and the splash
// effects. Each template's flags give its kind the behaviour the board reads.
#include <string_view>

inline constexpr std::string_view FIELD_BOARD_TEMPLATE = "Prefabs/FieldBoard";
inline constexpr std::string_view SQUARE_TEMPLATE = "Prefabs/Square";
// The physics layer of items' colliders.
inline constexpr std::string_view ITEM_PHYSICS_LAYER = "Item";

// Registers every template and the sorting layers the board draws on; again is harmless.
void RegisterBoardTemplates();
