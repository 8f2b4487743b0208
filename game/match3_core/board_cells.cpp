/*
 * Answers the bonus effects' questions about cells from a built board, either as a test on one
 * cell or as the squares found at a list of cells.
 */
#include "game/match3_core/board_cells.h"

#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/square_m3.h"

BoardExtent ExtentOf(const FieldBoardM3& field) {
  // The returned test keeps this pointer, so the board must outlive the extent.
  const FieldBoardM3* board = &field;
  return {field.fieldData.maxCols, field.fieldData.maxRows, [board](CellPos p) {
            SquareM3* square = board->GetSquare(p.col, p.row);
            return square && !square->IsNone();
          }};
}

std::vector<SquareM3*> SquaresAt(const FieldBoardM3& field, const std::vector<CellPos>& cells) {
  std::vector<SquareM3*> squares;
  for (CellPos p : cells)
    if (SquareM3* square = field.GetSquare(p.col, p.row)) squares.push_back(square);
  return squares;
}
