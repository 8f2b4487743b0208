#pragma once
// A cell of the puzzle's board: row 0 is the top, column 0 the left.
#include <cstdlib>
#include <functional>
#include <string>

namespace game {

struct CellPosZM {
  int row = 0;
  int col = 0;

  bool operator==(const CellPosZM&) const = default;
  std::string ToString() const { return std::to_string(row) + "_" + std::to_string(col); }
};

// Orthogonal neighbours only.
inline bool AreCellsAdjacent(const CellPosZM& a, const CellPosZM& b) {
  return std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1;
}

}  // namespace game

template <>
struct std::hash<game::CellPosZM> {
  std::size_t operator()(const game::CellPosZM& p) const noexcept { return std::hash<std::string>{}(p.ToString()); }
};
