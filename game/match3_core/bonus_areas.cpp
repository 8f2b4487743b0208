/*
 * Works out which cells a bonus reaches and what a swap of two items sets off, from positions and
 * kinds alone, without touching the board's objects. Each area function passes its cells through
 * BoardExtent::Has, so results hold only cells that exist. The crosses are built from whole rows
 * and columns merged without repeats. The order of cells is part of the result, most of all for
 * ExplosionRing.
 */
#include "game/match3_core/bonus_areas.h"

#include <algorithm>

bool BoardExtent::Has(CellPos p) const {
  // The bounds come first, so the exists function is never asked about a cell outside the board.
  // With no such function, every cell inside the bounds exists.
  if (p.col < 0 || p.row < 0 || p.col >= cols || p.row >= rows) return false;
  return !exists || exists(p);
}

bool IsStriped(ItemsTypesM3 kind) {
  return kind == ItemsTypesM3::HORIZONTAL_STRIPED || kind == ItemsTypesM3::VERTICAL_STRIPED;
}

bool IsSwapBonus(ItemsTypesM3 kind) {
  return IsStriped(kind) || kind == ItemsTypesM3::PACKAGE || kind == ItemsTypesM3::MULTICOLOR;
}

namespace {

std::vector<CellPos> Row(int row, const BoardExtent& board) {
  std::vector<CellPos> cells;
  for (int col = 0; col < board.cols; ++col)
    if (board.Has({col, row})) cells.push_back({col, row});
  return cells;
}

std::vector<CellPos> Column(int col, const BoardExtent& board) {
  std::vector<CellPos> cells;
  for (int row = 0; row < board.rows; ++row)
    if (board.Has({col, row})) cells.push_back({col, row});
  return cells;
}

// Keeps the order of first appearance and drops repeats, so a cell where lines cross is listed
// once.
void AppendNew(std::vector<CellPos>& list, const std::vector<CellPos>& more) {
  for (CellPos p : more)
    if (std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
}

}  // namespace

std::vector<CellPos> StripedLine(ItemsTypesM3 kind, CellPos at, const BoardExtent& board) {
  // Any kind but HORIZONTAL_STRIPED gets the column, so callers should pass a striped kind.
  return kind == ItemsTypesM3::HORIZONTAL_STRIPED ? Row(at.row, board) : Column(at.col, board);
}

std::vector<CellPos> StripesCross(CellPos dragged, const BoardExtent& board) {
  std::vector<CellPos> cells = Row(dragged.row, board);
  // On a full 8 by 8 board this gives 15 cells: 8 from the row and 7 from the column.
  AppendNew(cells, Column(dragged.col, board));
  return cells;
}

// The centre itself is included: up to 9 cells, or 4 for a corner of a full board.
std::vector<CellPos> SquaresAround(CellPos centre, const BoardExtent& board) {
  std::vector<CellPos> cells;
  for (int row = centre.row - 1; row <= centre.row + 1; ++row)
    for (int col = centre.col - 1; col <= centre.col + 1; ++col)
      if (board.Has({col, row})) cells.push_back({col, row});
  return cells;
}

std::vector<CellPos> StripePackageCross(CellPos package, CellPos item1, const BoardExtent& board,
                                        std::vector<bool>* horizontalShows) {
  std::vector<CellPos> centres = SquaresAround(package, board);
  // item1 may already be among the cells around the package. It then adds no new cells but still
  // gets its own entry in horizontalShows.
  if (board.Has(item1)) centres.push_back(item1);
  std::vector<CellPos> cells;
  bool horizontal = true;
  for (CellPos centre : centres) {
    AppendNew(cells, Row(centre.row, board));
    AppendNew(cells, Column(centre.col, board));
    // One entry per centre, alternating from true, is appended to what the caller's list already
    // holds.
    if (horizontalShows) horizontalShows->push_back(horizontal);
    horizontal = !horizontal;
  }
  return cells;
}

std::vector<CellPos> ExplosionRing(CellPos c, int d, const BoardExtent& board) {
  std::vector<CellPos> ring;
  auto add = [&](int col, int row) {
    if (board.Has({col, row})) ring.push_back({col, row});
  };
  if (d == 1) {
    // Above, then clockwise.
    const CellPos order[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    for (CellPos o : order) add(c.col + o.col, c.row + o.row);
    return ring;
  }
  // Each side leaves out the corner the one before it has added, so no cell repeats: for d = 2 the
  // sides give 5 + 4 + 4 + 3 = 16 cells.
  for (int col = c.col - d; col <= c.col + d; ++col) add(col, c.row - d);      // top, left to right
  for (int row = c.row - d + 1; row <= c.row + d; ++row) add(c.col + d, row);  // right, downward
  for (int col = c.col + d - 1; col >= c.col - d; --col) add(col, c.row + d);  // bottom, right to left
  for (int row = c.row + d - 1; row >= c.row - d + 1; --row) add(c.col - d, row);  // left, upward
  return ring;
}

SwapEffect SwapEffectOf(ItemsTypesM3 dragged, ItemsTypesM3 other) {
  auto either = [&](ItemsTypesM3 kind) { return dragged == kind || other == kind; };
  // The order of the tests settles mixed pairs: a multicolour wins over any partner, so
  // multicolour with striped never reaches the striped tests.
  if (either(ItemsTypesM3::MULTICOLOR)) return SwapEffect::MulticolorDecides;
  if (IsStriped(dragged) && IsStriped(other)) return SwapEffect::StripesCross;
  if ((IsStriped(dragged) && other == ItemsTypesM3::PACKAGE) || (dragged == ItemsTypesM3::PACKAGE && IsStriped(other)))
    return SwapEffect::StripePackage;
  if (dragged == ItemsTypesM3::PACKAGE && other == ItemsTypesM3::PACKAGE) return SwapEffect::TwoPackages;
  // A plain item hands its swap on to the other item, so a marmalade decides with any partner.
  if (either(ItemsTypesM3::MARMALADE)) return SwapEffect::MarmaladeDecides;
  return SwapEffect::None;
}
