#pragma once
// Finds a swap on the board in play that makes a bonus item of a kind (a line of four
// for a striped item, a corner or cross of three and three for a package, a line of
// three for a plain match): the items that take part, the moved item first, and where it
// moves.
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "game/match3_core/level_data_enums.h"

class FieldBoardM3;
class ItemM3;

struct PredictedMove {
  std::vector<ItemM3*> items;  // the moved item first
  engine::Vector3 direction{0, 0, 0};
};

// The board's plain items by colour, column c and row r at c + r * cols; -1 for none.
struct ColourGrid {
  int cols = 0, rows = 0;
  std::vector<int> colours;
  int At(int c, int r) const { return c < 0 || r < 0 || c >= cols || r >= rows ? -1 : colours[c + r * cols]; }
};

// The first swap in board order that makes `type` at one of the swapped cells: the cells
// of the lines formed there, the moved cell first.
std::optional<std::vector<glm::ivec2>> PredictSwap(const ColourGrid& grid, ItemsTypesM3 type, glm::ivec2& moved,
                                                   glm::ivec2& to);
std::optional<PredictedMove> IsItemPredicted(const FieldBoardM3& board, ItemsTypesM3 type);
