#pragma once
// What the match scan needs to know of a board: per square, whether an item rests on it,
// its colour and kind flags, and which neighbouring sides items may cross. The board
// fills one of these per scan, tests build one from text.
#include <cstddef>
#include <vector>

struct CellPos {
  int col = -1;
  int row = -1;
  bool operator==(const CellPos&) const = default;
};

struct CombineCell {
  bool hasItem = false;     // a square with an item on it
  bool busy = false;        // the item is falling or being destroyed: it breaks lines
  bool combinable = true;
  bool endsLine = false;    // ingredient or multicolour: nothing after it joins its line
  int color = 0;
  bool openLeft = true;     // the square to the left is reachable across this side
  bool openTop = true;      // the square above (lower row number) is reachable
};

class CombineGrid {
 public:
  CombineGrid(int cols, int rows) : cols_(cols), rows_(rows), cells_(static_cast<std::size_t>(cols * rows)) {}

  int Cols() const { return cols_; }
  int Rows() const { return rows_; }
  bool Contains(CellPos p) const { return p.col >= 0 && p.row >= 0 && p.col < cols_ && p.row < rows_; }
  CombineCell& At(CellPos p) { return cells_[static_cast<std::size_t>(p.row * cols_ + p.col)]; }
  const CombineCell& At(CellPos p) const { return cells_[static_cast<std::size_t>(p.row * cols_ + p.col)]; }

 private:
  int cols_;
  int rows_;
  std::vector<CombineCell> cells_;
};
