/*
 * Answers questions about a board without changing it: who has a line, which cell completes a
 * pair, and where the computer should play. An empty optional means there is no such cell or line.
 */
#include "game/small_games/tic_tac_toe/tic_tac_toe_rules.h"

#include <algorithm>

namespace game {

int MarkCount(const XOBoard& board) {
  return static_cast<int>(std::count_if(board.begin(), board.end(), [](XOMark m) { return m != XOMark::Free; }));
}

// Rows are tried in table order, so the first match decides when several cells would complete a
// line.
std::optional<int> PairTableTarget(const XOBoard& board, XOMark side) {
  for (const XOPairRow& row : XO_PAIR_TABLE)
    if (board[row.held[0]] == side && board[row.held[1]] == side && board[row.target] == XOMark::Free)
      return row.target;
  return std::nullopt;
}

std::optional<int> WinLineOf(const XOBoard& board, XOMark side) {
  for (const XOWinRow& row : XO_WIN_TABLE)
    if (board[row.cells[0]] == side && board[row.cells[1]] == side && board[row.cells[2]] == side) return row.line;
  return std::nullopt;
}

std::optional<int> RandomFreeCell(const XOBoard& board, engine::RandomSource& random) {
  // Without this check a full board would keep the loop below drawing forever.
  if (MarkCount(board) == static_cast<int>(board.size())) return std::nullopt;
  for (;;) {
    const int cell = random.Range(0, static_cast<int>(board.size()));
    if (board[cell] == XOMark::Free) return cell;
  }
}

// Completing its own line comes before blocking: if both sides hold an open pair, O wins at once.
std::optional<int> ComputerAnswer(const XOBoard& board, engine::RandomSource& random) {
  if (auto own = PairTableTarget(board, XOMark::O)) return own;
  if (auto block = PairTableTarget(board, XOMark::X)) return block;
  return RandomFreeCell(board, random);
}

}  // namespace game
