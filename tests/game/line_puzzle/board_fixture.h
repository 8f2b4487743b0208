#pragma once
// Small boards for the line rules, and a way to draw on them cell by cell.
#include <memory>
#include <string>
#include <vector>

#include "game/line_puzzle/board_model.h"

namespace game {

// 3x3 with a centre block: line 0 round the top and right, line 1 down the left.
inline const char* const BLOCK_3X3 =
    "zm_easy_1_004\n"
    R"({"rows":3,"cols":3,"cells":[[0,0,0],[0,1,0],[0,0,0]],"line_coords":[[0,0,0,1,0,2,1,2,2,2],[1,0,2,0,2,1]]})";

// 4x4 open: two straight lines on top, a third snaking over the two bottom rows.
inline const char* const OPEN_4X4 =
    "zm_open_4\n"
    R"({"rows":4,"cols":4,"cells":[[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0]],)"
    R"("line_coords":[[0,0,0,1,0,2,0,3],[1,0,1,1,1,2,1,3],[2,0,2,1,2,2,2,3,3,3,3,2,3,1,3,0]]})";

inline std::shared_ptr<LevelDataZM> Level(const char* text) { return std::make_shared<LevelDataZM>(text, "pack", 0); }

// Press on the first cell, move through the others, release; whether that solved it.
inline bool Stroke(BoardModel& board, const std::vector<CellPosZM>& cells) {
  board.Begin(cells.front());
  for (std::size_t i = 1; i < cells.size(); ++i) board.MoveTo(cells[i]);
  return board.Release();
}

}  // namespace game
