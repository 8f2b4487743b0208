#pragma once
// The squares a bonus effect covers, as board cells: a striped line, the cross of two
// striped items, the wide cross of a striped item with a package, a package's 3 by 3
// block and the rings its explosion pushes; and which effect a swapped pair sets off.
// Cells the board has no square at are left out, so an effect at an edge covers the part
// of its area that lies on the board.
#include <functional>
#include <vector>

#include "game/match3_core/combine_grid.h"
#include "game/match3_core/level_data_enums.h"

// Whether the board has a square at a cell.
using SquareExists = std::function<bool(CellPos)>;

struct BoardExtent {
  int cols = 0;
  int rows = 0;
  SquareExists exists;  // none: every cell inside the extent
  bool Has(CellPos p) const;
};

// The row of `at` for a horizontal striped item; the column for any other kind.
std::vector<CellPos> StripedLine(ItemsTypesM3 kind, CellPos at, const BoardExtent& board);

// Two swapped striped items: the row of the dragged item's square, then its column, each
// cell once (the crossing keeps its place in the row).
std::vector<CellPos> StripesCross(CellPos dragged, const BoardExtent& board);

// The 3 by 3 block around a cell, row by row from the row above, each from the left.
std::vector<CellPos> SquaresAround(CellPos centre, const BoardExtent& board);

// A striped item swapped with a package: the rows and columns through the package's block
// and through `item1`'s square, each cell once. `horizontalShows` receives, per centre
// square, whether its stripe effect is shown horizontally.
std::vector<CellPos> StripePackageCross(CellPos package, CellPos item1, const BoardExtent& board,
                                        std::vector<bool>* horizontalShows = nullptr);

// Ring `distance` (1 to 3) around a package: starting above, clockwise.
std::vector<CellPos> ExplosionRing(CellPos centre, int distance, const BoardExtent& board);

// What two swapped items set off by themselves, beyond the matches of the swap.
enum class SwapEffect {
  None,             // plain + anything not a bonus pair: the swap's matches act
  StripesCross,     // striped + striped
  StripePackage,    // striped + package: the wide cross after 0.1 s
  TwoPackages,      // package + package: two 3 by 3 explosions
  MarmaladeDecides, // marmalade + any but multicolour
  MulticolorDecides // multicolour + any
};
SwapEffect SwapEffectOf(ItemsTypesM3 dragged, ItemsTypesM3 other);

bool IsStriped(ItemsTypesM3 kind);
// Striped, package or multicolour: two of them swapped fire together.
bool IsSwapBonus(ItemsTypesM3 kind);
