#pragma once
// The rules of tic-tac-toe against the computer as plain data: the board, the pair table
// the computer plays from, the win lines and the computer's answer to a player's move.
#include <array>
#include <optional>

#include "engine/time/random.h"

namespace game {

enum class XOMark { Free, X, O };

// Cells 0 to 8 row by row, 0 to 2 the top row.
using XOBoard = std::array<XOMark, 9>;

// Two held cells and the cell that completes their line.
struct XOPairRow {
  int held[2];
  int target;
};

// Tried in order: the first row whose held cells both hold the side and whose target is
// free gives the computer's mark.
inline constexpr std::array<XOPairRow, 24> XO_PAIR_TABLE = {{
    {{0, 2}, 1}, {{3, 5}, 4}, {{6, 8}, 7}, {{0, 6}, 3}, {{1, 7}, 4}, {{2, 8}, 5}, {{0, 8}, 4}, {{2, 6}, 4},
    {{0, 1}, 2}, {{3, 4}, 5}, {{6, 7}, 8}, {{1, 2}, 0}, {{4, 5}, 3}, {{7, 8}, 6}, {{0, 3}, 6}, {{1, 4}, 7},
    {{2, 5}, 8}, {{3, 6}, 0}, {{4, 7}, 1}, {{5, 8}, 2}, {{0, 4}, 8}, {{2, 4}, 6}, {{6, 4}, 2}, {{4, 8}, 0},
}};

// A line of three cells and the index of the win-line object that draws it.
struct XOWinRow {
  int cells[3];
  int line;
};

// Tested in order; the first complete line decides. The diagonals' objects are swapped.
inline constexpr std::array<XOWinRow, 8> XO_WIN_TABLE = {{
    {{0, 1, 2}, 0},
    {{3, 4, 5}, 1},
    {{6, 7, 8}, 2},
    {{0, 3, 6}, 3},
    {{1, 4, 7}, 4},
    {{2, 5, 8}, 5},
    {{0, 4, 8}, 7},
    {{2, 4, 6}, 6},
}};

int MarkCount(const XOBoard& board);

// The target of the first pair-table row that applies for `side` and whose target is free.
std::optional<int> PairTableTarget(const XOBoard& board, XOMark side);
// The win-line index of the first line that `side` holds whole.
std::optional<int> WinLineOf(const XOBoard& board, XOMark side);
// Draws cells 0 to 8 until a free one comes up; none on a full board.
std::optional<int> RandomFreeCell(const XOBoard& board, engine::RandomSource& random);
// The computer's cell after a player's move: its own line first, then a block, then a
// random free cell.
std::optional<int> ComputerAnswer(const XOBoard& board, engine::RandomSource& random);

}  // namespace game
