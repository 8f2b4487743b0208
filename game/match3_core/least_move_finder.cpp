/*
 * Looks for a swap that would achieve something and asks the level manager to act when there is
 * none. FindPossibleMove tries neighbouring pairs by exchanging their colours for a moment.
 * LeastMoveFinder runs that search in a routine, started when play begins or on request.
 * GetMarmaladeCombines is a separate search, for 2 x 2 blocks of one colour.
 */
#include "game/match3_core/least_move_finder.h"

#include "game/match3_core/bonus_areas.h"
#include "game/match3_core/combine_manager.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/icolorable_component.h"
#include "game/match3_core/item_wait_conditions.h"
#include "game/match3_core/level_limits.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/square_m3.h"

namespace {

// Items that fall or are being destroyed do not count, so a board still settling can seem to have
// no move; Check tests for that before it acts.
bool Movable(const SquareM3* square) {
  const ItemM3* item = square ? square->Item() : nullptr;
  return item && square->CanGoOut() && !item->destroying && !item->falling;
}

// The swap's own match test on the two items with their colours exchanged: the scan
// reads colours only, so the squares and the items' places stay untouched.
bool SwapMakesLine(const FieldBoardM3& board, ItemM3* a, ItemM3* b) {
  // The bonus tests come before the colour tests, because these swaps count even when an item has
  // no colour component.
  if (a->currentType == ItemsTypesM3::MULTICOLOR || b->currentType == ItemsTypesM3::MULTICOLOR) return true;
  if (IsSwapBonus(a->currentType) && IsSwapBonus(b->currentType)) return true;
  if (!a->colorableComponent || !b->colorableComponent) return false;
  const int ca = a->color();
  const int cb = b->color();
  // Exchanging equal colours changes nothing, so such a swap cannot make a new line.
  if (ca == cb) return false;
  a->SetColor(cb);
  b->SetColor(ca);
  // These are the live items of the board: nothing may return between the exchange and the two
  // calls that put the colours back.
  const bool line = !MatchesAround(board, a, b).empty();
  a->SetColor(ca);
  b->SetColor(cb);
  return line;
}

}  // namespace

std::optional<Combine> GetMarmaladeCombines(const FieldBoardM3& board) {
  const auto holds = [](const SquareM3* square, int color) {
    const ItemM3* item = square ? square->Item() : nullptr;
    return item && item->Combinable && item->color() == color;
  };
  // Colour is the outermost loop, so a block of colour 0 in the last column is found before a
  // block of colour 1 in the first.
  for (int color = 0; color < MAX_COLORS; ++color) {
    for (int col = 0; col < board.fieldData.maxCols; ++col) {
      for (int row = 0; row < board.fieldData.maxRows; ++row) {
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
    // Right and bottom are enough: the pair with the left or top neighbour is tried when that
    // neighbour has its turn.
    for (SquareM3* next : {square->GetNeighborRight(), square->GetNeighborBottom()}) {
      if (Movable(next) && SwapMakesLine(board, square->Item(), next->Item()))
        return std::pair{square->Item(), next->Item()};
    }
  }
  return std::nullopt;
}

bool HasPossibleMove(const FieldBoardM3& board) { return FindPossibleMove(board).has_value(); }

void LeastMoveFinder::Awake() { THIS = this; }

void LeastMoveFinder::OnDestroy() {
  // A finder that has already been replaced must not clear the reference to its successor.
  if (THIS.get() == this) THIS.reset();
}

void LeastMoveFinder::CheckPossibleCombines() {
  if (LeastMoveFinder* finder = THIS.get(); finder && finder->isActiveAndEnabled())
    finder->StartRoutine(finder->Check());
}

void LeastMoveFinder::Update() {
  const GameStateM3 state = LevelManagerM3::GetGameStatus();
  // Comparing with the last state seen gives one check for each change to Playing, not one per
  // frame.
  if (state != seen_ && state == GameStateM3::Playing) CheckPossibleCombines();
  seen_ = state;
}

engine::Routine LeastMoveFinder::Check() {
  co_await engine::Seconds(1);
  const auto playing = [] {
    const GameStateM3 state = LevelManagerM3::GetGameStatus();
    return LevelManagerM3::THIS && (state == GameStateM3::Playing || state == GameStateM3::Tutorial);
  };
  co_await engine::Until(playing);
  // Manager and board are looked up after the waits, since the level may have changed in the
  // meantime.
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  FieldBoardM3* board = manager ? manager->field() : nullptr;
  if (!board || manager->dragBlocked || HasPossibleMove(*board)) co_return;
  // Each wait is built and tested once, without waiting. The clock of WaitWhileDestroying has just
  // started, so its retry does not set in here.
  if (WaitWhileFall(board).KeepWaiting() || WaitWhileDestroying(board).KeepWaiting()) co_return;
  manager->NoMatches();
}
