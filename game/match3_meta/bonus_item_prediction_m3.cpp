/*
 * Looks for a swap of two neighbouring items that would form a wanted bonus item. IsItemPredicted
 * reduces the board to a grid of colours, PredictSwap tries the swaps on copies of that grid, and
 * the cells it finds are turned back into items with a screen direction. The search itself never
 * touches the board.
 */
#include "game/match3_meta/bonus_item_prediction_m3.h"

#include <map>

#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/square_m3.h"

namespace {

// The cells of the line through `at` along `step` with its colour, `at` included.
std::vector<glm::ivec2> Line(const ColourGrid& grid, glm::ivec2 at, glm::ivec2 step) {
  const int colour = grid.At(at.x, at.y);
  std::vector<glm::ivec2> cells{at};
  // `at` stays first, then come the cells behind it and those ahead: a run over columns 2 to 5
  // seen from 4 gives 4, 3, 2, 5. At returns -1 outside the grid, which ends each walk at the
  // edge.
  for (int sign : {-1, 1})
    for (glm::ivec2 p = at + step * sign; colour >= 0 && grid.At(p.x, p.y) == colour; p += step * sign)
      cells.push_back(p);
  return cells;
}

// A striped item needs exactly four, so a line of five does not count, and either direction serves
// both kinds. A package needs three both ways, with the shared cell counted in each.
bool Makes(ItemsTypesM3 type, std::size_t across, std::size_t up) {
  switch (type) {
    case ItemsTypesM3::HORIZONTAL_STRIPED:
    case ItemsTypesM3::VERTICAL_STRIPED:
      return across == 4 || up == 4;
    case ItemsTypesM3::PACKAGE:
      return across >= 3 && up >= 3;
    case ItemsTypesM3::NONE:
      return across >= 3 || up >= 3;
    default:
      return false;
  }
}

}  // namespace

std::optional<std::vector<glm::ivec2>> PredictSwap(const ColourGrid& grid, ItemsTypesM3 type, glm::ivec2& moved,
                                                   glm::ivec2& to) {
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.cols; ++c) {
      // Looking only right and to the next row tries each neighbouring pair once.
      for (glm::ivec2 step : {glm::ivec2{1, 0}, glm::ivec2{0, 1}}) {
        const glm::ivec2 a{c, r}, b = a + step;
        if (grid.At(a.x, a.y) < 0 || grid.At(b.x, b.y) < 0 || grid.At(a.x, a.y) == grid.At(b.x, b.y)) continue;
        ColourGrid swapped = grid;
        std::swap(swapped.colours[a.x + a.y * grid.cols], swapped.colours[b.x + b.y * grid.cols]);
        // Either item of the pair may complete the line, so both landing cells are checked.
        for (auto [from, at] : {std::pair{a, b}, std::pair{b, a}}) {
          const std::vector<glm::ivec2> across = Line(swapped, at, {1, 0});
          const std::vector<glm::ivec2> up = Line(swapped, at, {0, 1});
          if (!Makes(type, across.size(), up.size())) continue;
          moved = from;
          to = at;
          // The list names cells as they are before the swap. Index 0 of each line is the landing
          // cell, so it is skipped and `from` stands in for it: in a row 1 1 2 1 the last item
          // moves left, giving columns 3, 1, 0.
          std::vector<glm::ivec2> cells{from};
          for (const auto* line : {&across, &up})
            if (line->size() >= 3)
              for (std::size_t i = 1; i < line->size(); ++i) cells.push_back((*line)[i]);
          return cells;
        }
      }
    }
  }
  return std::nullopt;
}

std::optional<PredictedMove> IsItemPredicted(const FieldBoardM3& board, ItemsTypesM3 type) {
  ColourGrid grid;
  grid.cols = board.fieldData.maxCols;
  grid.rows = board.fieldData.maxRows;
  grid.colours.assign(static_cast<std::size_t>(grid.cols * grid.rows), -1);
  std::map<std::pair<int, int>, ItemM3*> items;
  for (SquareM3* square : board.GetSquares()) {
    ItemM3* item = square->Item();
    // Bonus items and items being destroyed keep -1 in the grid, so they break a line and are
    // never moved.
    if (!item || item->currentType != ItemsTypesM3::NONE || item->destroying) continue;
    if (square->col < 0 || square->row < 0 || square->col >= grid.cols || square->row >= grid.rows) continue;
    grid.colours[square->col + square->row * grid.cols] = item->COLOR;
    items[{square->col, square->row}] = item;
  }
  glm::ivec2 moved, to;
  const auto cells = PredictSwap(grid, type, moved, to);
  if (!cells) return std::nullopt;
  PredictedMove move;
  // A returned cell had a colour in the grid, so the lookup finds the item stored with it.
  for (glm::ivec2 cell : *cells) move.items.push_back(items[{cell.x, cell.y}]);
  // Rows count down the board: a move to the next row is a move down on the screen.
  move.direction = {static_cast<float>(to.x - moved.x), static_cast<float>(moved.y - to.y), 0};
  return move;
}
