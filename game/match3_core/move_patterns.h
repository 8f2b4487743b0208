#pragma once
// Finding moves on a board: the hinted move of the move finder, whether any swap still
// makes a line, and existing blocks of four of one colour.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"

class FieldBoardM3;
class ItemM3;
struct Combine;

// Whether swapping some two neighbouring items that may leave their squares would make a
// line of three, or would be a swap that stands on its own (a multicolour item, or two
// bonus items).
bool HasPossibleMove(const FieldBoardM3& board);
// The first such pair of items, in board order.
std::optional<std::pair<ItemM3*, ItemM3*>> FindPossibleMove(const FieldBoardM3& board);
// Whether the board takes the swap of these two neighbours as a move.
bool SwapMakesLine(const FieldBoardM3& board, ItemM3* a, ItemM3* b);

// The four items of the first 2 x 2 block of one colour (colours 0 to 5, then columns,
// then rows; a square with the neighbours above, to the left and above-left, where
// items can cross and the above-left square takes items), or none.
std::optional<Combine> GetMarmaladeCombines(const FieldBoardM3& board);

// The directions of a hinted move.
inline constexpr engine::Vector3 HINT_UP{0, 1, 0};
inline constexpr engine::Vector3 HINT_DOWN{0, -1, 0};
inline constexpr engine::Vector3 HINT_LEFT{-1, 0, 0};
inline constexpr engine::Vector3 HINT_RIGHT{1, 0, 0};

// A move to hint: `tipItem` moves one square along `vDirection` (up is (0, 1, 0), the
// direction of smaller rows); `items` are those the move lines up, as collected.
struct HintMove {
  ItemM3* tipItem = nullptr;
  engine::Vector3 vDirection;
  std::vector<ItemM3*> items;
};

struct HintSearch {
  int colours = 0;             // colours 0 to colours - 1 are looked for; 0 skips the colour patterns
  bool tutorial = false;       // only tutorial items count
  std::function<bool()> skip;  // when set and true, a colour is skipped
};

// The first move of the board in the move finder's order: per colour, column and row the
// line patterns, the block patterns, the cross and the bonus swap; then a multicolour
// item with a neighbour; then any other swap the board takes. A pattern whose swap the
// board would not take is passed over, so a hint never points at a refused move.
std::optional<HintMove> FindHintMove(const FieldBoardM3& board, const HintSearch& search);
