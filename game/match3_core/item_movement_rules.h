#pragma once
// The decisions of item movement that need no scene: which way a drag swaps, whether a
// swap stands, and which two squares a blocked item may slide into diagonally.
#include <array>

#include "engine/core/math.h"
#include "game/match3_core/combine_grid.h"
#include "game/match3_core/level_data_enums.h"

// A drag shorter than this (world units) chooses nothing.
constexpr float MIN_DRAG_DISTANCE = 0.1f;

enum class SwapSide { None, Left, Right, Bottom, Top };

struct SwapDirection {
  engine::Vector2 switchDirection{0, 0};  // the chosen axis and sign; zero when none
  SwapSide neighbour = SwapSide::None;
};

// `delta` is the drag's start minus the pointer's position now, so the item follows the
// pointer: a pointer moved right (delta x < 0) swaps with the right neighbour. Equal
// horizontal and vertical offsets choose nothing.
SwapDirection SwapDirectionOf(engine::Vector2 delta);

struct SwapItemInfo {
  ItemsTypesM3 kind = ItemsTypesM3::NONE;
  bool combinableWithBonus = true;
  bool combinable = true;
};

struct SwapCheck {
  SwapItemInfo dragged;
  SwapItemInfo other;
  bool makesMatch = false;     // the swap leaves a group next to either item
  bool isSwitchBonus = false;  // the pair is a bonus swap of its own
  bool freeMove = false;       // the free-move booster is active
};

// A bonus swap of its own: a multicolour with anything combinable (or another
// multicolour), else two combinable items of which neither is plain nor an ingredient.
bool IsSwitchBonus(const SwapItemInfo& a, const SwapItemInfo& b);

// Whether a swap stands; a refused one is animated back.
bool IsSwapAccepted(const SwapCheck& swap);

// The two squares diagonally ahead of an item along its square's fall direction, as
// (column, row) offsets, in the order they are tried. Rows grow downward, so a fall
// down, direction (0, -1), tries (+1, +1) and then (-1, +1).
std::array<CellPos, 2> SideFallOffsets(engine::Vector2 direction);
