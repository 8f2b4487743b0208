/*
 * Finds swaps by trying them out on colours alone, without moving an item. FindHintMove first runs
 * Scan, whose patterns propose moves that Accepted passes on to SwapMakesLine; if none stands,
 * FindPossibleMove puts neighbouring pairs to the same test. SwapMakesLine changes the colours of
 * two items for a moment and then restores them, so a search must not overlap with other code that
 * reads or sets those colours. GetMarmaladeCombines stands apart: it looks for blocks that already
 * exist and changes nothing.
 */
#include "game/match3_core/move_patterns.h"

#include <array>
#include <cmath>

#include "game/match3_core/bonus_areas.h"
#include "game/match3_core/combine_manager.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/icolorable_component.h"
#include "game/match3_core/level_limits.h"
#include "game/match3_core/square_m3.h"

namespace {

// Accepts null, so FindPossibleMove can pass in a neighbour that does not exist.
bool Movable(const SquareM3* square) {
  const ItemM3* item = square ? square->Item() : nullptr;
  return item && square->CanGoOut() && !item->destroying && !item->falling;
}

// Asks the sub-square whether an item may leave, while Movable asks the square itself.
bool LetsOut(const SquareM3* square) {
  const SquareM3* sub = square ? square->GetSubSquare() : nullptr;
  return sub && sub->CanGoOut();
}

// Relative to the tested square. Rows grow downward, so (0, 1) is the square below.
struct Offset {
  int col;
  int row;
};

// The tested square is the gap: the item at `mover` steps into it along `direction` and lines up
// with `a` and `b`. For the first entry and a tested square at column 4, row 4, the mover comes up
// from (4, 5) to join (3, 4) and (2, 4).
struct LinePattern {
  Offset mover;
  Offset a;
  Offset b;
  engine::Vector3 direction;
};

const std::array<LinePattern, 12> LINE_PATTERNS = {{
    {{0, 1}, {-1, 0}, {-2, 0}, HINT_UP},
    {{0, -1}, {-1, 0}, {-2, 0}, HINT_DOWN},
    {{0, 1}, {1, 0}, {2, 0}, HINT_UP},
    {{0, -1}, {1, 0}, {2, 0}, HINT_DOWN},
    {{1, 0}, {0, -1}, {0, -2}, HINT_LEFT},
    {{1, 0}, {0, 1}, {0, 2}, HINT_LEFT},
    {{-1, 0}, {0, -1}, {0, -2}, HINT_RIGHT},
    {{-1, 0}, {0, 1}, {0, 2}, HINT_RIGHT},
    {{-1, 0}, {1, 0}, {2, 0}, HINT_RIGHT},
    {{1, 0}, {-1, 0}, {-2, 0}, HINT_LEFT},
    {{0, -1}, {0, 1}, {0, 2}, HINT_DOWN},
    {{0, 1}, {0, -1}, {0, -2}, HINT_UP},
}};

// 3 x 3 cells around the tested square, cell k at (k % 3 - 1, k / 3 - 1): 1 an item of
// the colour, 2 the mover.
struct BlockPattern {
  std::array<int, 9> cells;
  // Repeats the index of the cell marked 2 and has to agree with it.
  int mover;
};

// Each entry completes a 2 x 2 block that includes the tested square. The first has items in cells
// 0, 1 and 3, which are (-1, -1), (0, -1) and (-1, 0), and its mover in cell 7, the square below.
const std::array<BlockPattern, 8> BLOCK_PATTERNS = {{
    {{1, 1, 0, 1, 0, 0, 0, 2, 0}, 7},
    {{1, 1, 0, 1, 0, 2, 0, 0, 0}, 5},
    {{0, 1, 1, 0, 0, 1, 0, 2, 0}, 7},
    {{0, 1, 1, 2, 0, 1, 0, 0, 0}, 3},
    {{0, 0, 0, 2, 0, 1, 0, 1, 1}, 3},
    {{0, 2, 0, 0, 0, 1, 0, 1, 1}, 1},
    {{0, 2, 0, 1, 0, 0, 1, 1, 0}, 1},
    {{0, 0, 0, 1, 0, 2, 1, 1, 0}, 5},
}};

Offset CellOffset(int cell) { return {cell % 3 - 1, cell / 3 - 1}; }

// Holds references to the board and the search, so both must outlive it; FindHintMove uses it as a
// temporary within one expression.
class Scan {
 public:
  Scan(const FieldBoardM3& board, const HintSearch& search) : board_(board), search_(search) {}

  std::optional<HintMove> Run() {
    for (int color = 0; color < search_.colours; ++color) {
      if (search_.skip && search_.skip()) continue;
      for (int col = 0; col < Cols(); ++col) {
        for (int row = 0; row < Rows(); ++row) {
          SquareM3* s = board_.GetSquare(col, row);
          // The item on the tested square has to leave when the mover comes in, so a square that
          // is empty or holds its item fast is passed over.
          if (!s || !LetsOut(s) || !s->Item()) continue;
          if (std::optional<HintMove> move = AtSquare(*s, color)) return move;
        }
      }
    }
    return Multicolour();
  }

 private:
  int Cols() const { return board_.fieldData.maxCols; }
  int Rows() const { return board_.fieldData.maxRows; }
  bool OnBoard(const SquareM3& s, Offset o) const {
    const int col = s.col + o.col;
    const int row = s.row + o.row;
    return col >= 0 && col < Cols() && row >= 0 && row < Rows();
  }

  // The square at that offset, or none when a wall on the side of `from` hides it: for a
  // target two squares away, the wall of the square between is the one tested.
  SquareM3* Near(const SquareM3& from, Offset o) const {
    SquareM3* target = board_.GetSquare(from.col + o.col, from.row + o.row);
    // Directions point upward in y while rows grow downward, hence the minus. For the offset (-2,
    // 0) the length is 2 and u is (-1, 0), so the wall tested belongs to the square one column to
    // the left.
    const engine::Vector2 d{static_cast<float>(o.col), static_cast<float>(-o.row)};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0.00001f) return target;
    const engine::Vector2 u{d.x / length, d.y / length};
    const SquareM3* wall =
        length <= 1 ? &from
                    : board_.GetSquare(from.col + static_cast<int>(std::nearbyint(u.x)),
                                       from.row - static_cast<int>(std::nearbyint(u.y)));
    if (wall && wall->IsDirectionRestricted(u)) return nullptr;
    return target;
  }

  bool ColourFits(const ItemM3& item, int color) const {
    return item.color() == color && item.Combinable && (!search_.tutorial || item.tutorialItem);
  }

  // Appends the item only on success, so the list keeps the order of the successful calls.
  // AtSquare relies on this to find the mover in front, and Cross to keep its items in step with
  // the sides found. With moveThis the item must also be able to leave its square.
  bool Take(SquareM3* square, int color, bool moveThis, std::vector<ItemM3*>& into) const {
    ItemM3* item = square ? square->Item() : nullptr;
    if (!item || !ColourFits(*item, color) || (moveThis && !LetsOut(square))) return false;
    into.push_back(item);
    return true;
  }

  // A found move stands only where the board would take its swap.
  std::optional<HintMove> Accepted(HintMove move) const {
    const SquareM3* from = move.tipItem ? move.tipItem->square.get() : nullptr;
    if (!from) return std::nullopt;
    // Up means a smaller row: a tip item at column 3, row 5 that moves up is tested against the
    // item at row 4.
    SquareM3* to = board_.GetSquare(from->col + static_cast<int>(move.vDirection.x),
                                    from->row - static_cast<int>(move.vDirection.y));
    if (!to || !to->Item() || !to->CanGoOut() || !SwapMakesLine(board_, move.tipItem, to->Item()))
      return std::nullopt;
    return move;
  }

  std::optional<HintMove> AtSquare(SquareM3& s, int color) const {
    for (const LinePattern& p : LINE_PATTERNS) {
      if (!OnBoard(s, p.mover) || !OnBoard(s, p.a) || !OnBoard(s, p.b)) continue;
      std::vector<ItemM3*> items;
      if (Take(Near(s, p.mover), color, true, items) && Take(Near(s, p.a), color, false, items) &&
          Take(Near(s, p.b), color, false, items) && s.CanGoInto()) {
        if (auto move = Accepted({items.front(), p.direction, items})) return move;
      }
    }
    for (const BlockPattern& p : BLOCK_PATTERNS)
      if (auto move = Block(s, p, color)) return move;
    int collected = 0;
    if (auto move = Cross(s, color, collected)) return move;
    // Cross sets the count even when it returns no move. With three or four items of the colour
    // around the square, the bonus swap is not tried for this colour.
    if (collected <= 2) return BonusSwap(s);
    return std::nullopt;
  }

  std::optional<HintMove> Block(SquareM3& s, const BlockPattern& p, int color) const {
    // The cells in use are checked against the board's edge before a square is read.
    for (int cell = 0; cell < 9; ++cell)
      if (p.cells[cell] != 0 && !OnBoard(s, CellOffset(cell))) return std::nullopt;
    const Offset m = CellOffset(p.mover);
    SquareM3* mover = board_.GetSquare(s.col + m.col, s.row + m.row);
    // Filled in cell order, so the mover need not be in front; the first pattern puts it last. The
    // move therefore takes its tip item from the mover's square.
    std::vector<ItemM3*> items;
    for (int cell = 0; cell < 9; ++cell) {
      if (p.cells[cell] == 0) continue;
      const Offset o = CellOffset(cell);
      if (!Take(board_.GetSquare(s.col + o.col, s.row + o.row), color, p.cells[cell] == 2, items))
        return std::nullopt;
    }
    // The mover's square receives the item swapped out, so it has to accept one.
    if (!mover || !mover->CanGoInto()) return std::nullopt;
    // The mover travels into the tested square: its direction is the offset reversed,
    // rows turned upward.
    return Accepted({mover->Item(), {static_cast<float>(-m.col), static_cast<float>(m.row), 0}, items});
  }

  // Needs exactly three items of the colour among the four adjacent squares. Four alike have no
  // odd one out and give no move here; FindHintMove leaves them to FindPossibleMove.
  std::optional<HintMove> Cross(SquareM3& s, int color, int& collected) const {
    struct Side {
      Offset at;
      engine::Vector3 direction;
      bool vertical;
    };
    static constexpr int SIDES = 4;
    // The two vertical sides have to stay first, because the index of the mover is worked out from
    // this order.
    const std::array<Side, SIDES> sides = {
        {{{0, 1}, HINT_UP, true}, {{0, -1}, HINT_DOWN, true}, {{-1, 0}, HINT_RIGHT, false}, {{1, 0}, HINT_LEFT, false}}};
    std::vector<ItemM3*> items;
    std::vector<const Side*> found;
    int v = 0;
    for (const Side& side : sides) {
      if (!OnBoard(s, side.at) || !Take(Near(s, side.at), color, false, items)) continue;
      found.push_back(&side);
      // With matches below, above and to the left, v is 2 and the left item, at index 2, is the
      // mover. With matches below, left and right, v is 1 and the item below, at index 0, is the
      // mover.
      v += side.vertical ? 1 : 0;
    }
    collected = static_cast<int>(items.size());
    if (collected != 3 || !s.CanGoInto() || !LetsOut(&s)) return std::nullopt;
    // The odd one out, across the line the other two make, is the mover.
    const std::size_t odd = v == 2 ? 2 : 0;
    if (!LetsOut(items[odd]->square.get())) return std::nullopt;
    return Accepted({items[odd], found[odd]->direction, items});
  }

  // Pairs the bonus item here with a neighbouring one, whatever their colours; Run has already
  // made sure that the square holds an item. Plain neighbours are passed over, but the first one
  // that combines with a bonus settles the result: if it cannot be moved, later neighbours are not
  // tried.
  std::optional<HintMove> BonusSwap(SquareM3& s) const {
    ItemM3* item = s.Item();
    if (item->currentType == ItemsTypesM3::NONE || item->currentType == ItemsTypesM3::TimeBomb || !s.CanGoInto() ||
        !LetsOut(&s) || !item->Combinable || !item->CombinableWithBonus)
      return std::nullopt;
    for (SquareM3* next : s.GetAllNeghborsCross()) {
      ItemM3* other = next->Item();
      if (!other || other->currentType == ItemsTypesM3::NONE || !other->CombinableWithBonus) continue;
      if (!other->Combinable || !LetsOut(next)) return std::nullopt;
      // A neighbour to the right gives (1, 0, 0); one in the row above gives (0, 1, 0), since its
      // row number is smaller.
      const engine::Vector3 toward{static_cast<float>(next->col - s.col), static_cast<float>(s.row - next->row), 0};
      return Accepted({item, toward, {item, other}});
    }
    return std::nullopt;
  }

  // Only the first multicolour item in the list, and its first neighbour that holds an item, are
  // considered. If either is held fast or the swap is refused, the result is none and no other
  // pair is tried here.
  std::optional<HintMove> Multicolour() const {
    for (ItemM3* item : board_.GetItems()) {
      if (item->currentType != ItemsTypesM3::MULTICOLOR) continue;
      SquareM3* s = item->square.get();
      if (!s || !LetsOut(s)) return std::nullopt;
      for (SquareM3* next : s->GetAllNeghborsCross()) {
        if (!next->Item()) continue;
        if (!LetsOut(next)) return std::nullopt;
        const engine::Vector3 toward{static_cast<float>(next->col - s->col), static_cast<float>(s->row - next->row),
                                     0};
        return Accepted({item, toward, {next->Item(), item}});
      }
      return std::nullopt;
    }
    return std::nullopt;
  }

  const FieldBoardM3& board_;
  const HintSearch& search_;
};

}  // namespace

// Both items must exist. Multicolour items and pairs of bonuses are settled before the colours are
// looked at, because such swaps need no line.
bool SwapMakesLine(const FieldBoardM3& board, ItemM3* a, ItemM3* b) {
  if (a->currentType == ItemsTypesM3::MULTICOLOR || b->currentType == ItemsTypesM3::MULTICOLOR) return true;
  if (IsSwapBonus(a->currentType) && IsSwapBonus(b->currentType)) return true;
  if (!a->colorableComponent || !b->colorableComponent) return false;
  const int ca = a->color();
  const int cb = b->color();
  // Exchanging equal colours leaves the board as it was, so the swap cannot make a line.
  if (ca == cb) return false;
  // The scan reads colours only, so the squares and the items' places stay untouched.
  a->SetColor(cb);
  b->SetColor(ca);
  // With colours 2 and 4, `a` is scanned as 4 and `b` as 2. No return may be added between the
  // exchange and the two calls that undo it, or the items would keep the wrong colours.
  const bool line = !MatchesAround(board, a, b).empty();
  a->SetColor(ca);
  b->SetColor(cb);
  return line;
}

std::optional<HintMove> FindHintMove(const FieldBoardM3& board, const HintSearch& search) {
  if (std::optional<HintMove> move = Scan(board, search).Run()) return move;
  // A move no pattern describes (a cross of four alike) is a move all the same; in a
  // tutorial only the taught move is hinted.
  if (search.tutorial) return std::nullopt;
  const auto pair = FindPossibleMove(board);
  if (!pair) return std::nullopt;
  const SquareM3* a = pair->first->square.get();
  const SquareM3* b = pair->second->square.get();
  // For `a` at column 2, row 3 and `b` below it at row 4, the direction is (0, -1, 0), which is
  // down.
  return HintMove{pair->first,
                  {static_cast<float>(b->col - a->col), static_cast<float>(a->row - b->row), 0},
                  {pair->first, pair->second}};
}

std::optional<Combine> GetMarmaladeCombines(const FieldBoardM3& board) {
  const auto holds = [](const SquareM3* square, int color) {
    const ItemM3* item = square ? square->Item() : nullptr;
    return item && item->Combinable && item->color() == color;
  };
  for (int color = 0; color < MAX_COLORS; ++color) {
    for (int col = 0; col < board.fieldData.maxCols; ++col) {
      for (int row = 0; row < board.fieldData.maxRows; ++row) {
        // The tested square is the lower right of the block: for column 3, row 4 the others are
        // (3, 3), (2, 4) and (2, 3). A missing neighbour is carried along as null and rejected by
        // holds, which therefore has to come before corner->CanGoInto().
        SquareM3* square = board.GetSquare(col, row);
        SquareM3* above = square ? square->GetNeighborTop() : nullptr;
        SquareM3* left = square ? square->GetNeighborLeft() : nullptr;
        SquareM3* corner = above ? above->GetNeighborLeft() : nullptr;
        if (!holds(square, color) || !holds(above, color) || !holds(left, color) || !holds(corner, color) ||
            !corner->CanGoInto()) {
          continue;
        }
        Combine block;
        block.items = {corner->Item(), above->Item(), left->Item(), square->Item()};
        block.color = color;
        return block;
      }
    }
  }
  return std::nullopt;
}

std::optional<std::pair<ItemM3*, ItemM3*>> FindPossibleMove(const FieldBoardM3& board) {
  for (SquareM3* square : board.GetSquares()) {
    if (!Movable(square)) continue;
    // Looking right and down is enough to cover each neighbouring pair once, because a pair to the
    // left or above is tried from the other square.
    for (SquareM3* next : {square->GetNeighborRight(), square->GetNeighborBottom()}) {
      if (Movable(next) && SwapMakesLine(board, square->Item(), next->Item()))
        return std::pair{square->Item(), next->Item()};
    }
  }
  return std::nullopt;
}

bool HasPossibleMove(const FieldBoardM3& board) { return FindPossibleMove(board).has_value(); }

