#pragma once
// Boards for the match scan drawn as text. One string per row:
//   'A'..'F'  a resting item of that colour      'a'..'f'  the same colour, falling
//   '.'       a square with no item              '!'       colour A, not combinable
//   'M'       a multicolour item of colour A     '|'       a wall on the next cell's left
// A row made only of '-' and ' ' puts a wall above the marked cells of the next row.
#include <algorithm>
#include <string>
#include <vector>

#include "game/match3_core/combine_grid.h"

inline std::vector<std::string> CellRows(const std::vector<std::string>& drawing) {
  std::vector<std::string> rows;
  for (const std::string& line : drawing)
    if (line.find_first_not_of("- ") != std::string::npos) rows.push_back(line);
  return rows;
}

inline CombineGrid GridFromAscii(const std::vector<std::string>& drawing) {
  int rows = 0;
  int cols = 0;
  for (const std::string& line : CellRows(drawing)) {
    int width = 0;
    for (char c : line) width += c != '|';
    cols = std::max(cols, width);
    ++rows;
  }
  CombineGrid grid(cols, rows);
  int row = 0;
  std::string wallsAbove;
  for (const std::string& line : drawing) {
    if (line.find_first_not_of("- ") == std::string::npos) {
      wallsAbove = line;
      continue;
    }
    int col = 0;
    bool wallLeft = false;
    for (char c : line) {
      if (c == '|') {
        wallLeft = true;
        continue;
      }
      CombineCell& cell = grid.At({col, row});
      cell.openLeft = !wallLeft;
      cell.openTop = !(col < static_cast<int>(wallsAbove.size()) && wallsAbove[static_cast<size_t>(col)] == '-');
      wallLeft = false;
      cell.hasItem = c != '.';
      if (c >= 'A' && c <= 'F') cell.color = c - 'A';
      if (c >= 'a' && c <= 'f') {
        cell.color = c - 'a';
        cell.busy = true;
      }
      cell.combinable = c != '!';
      cell.endsLine = c == 'M';
      ++col;
    }
    wallsAbove.clear();
    ++row;
  }
  return grid;
}
