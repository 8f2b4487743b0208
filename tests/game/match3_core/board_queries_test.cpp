/*
 * Checks the level manager's lookups of rows, columns and neighbouring squares and items on a
 * small fixed board with one hole. The fixture builds a fresh world for each test, and squares are
 * compared by name so that a failure shows positions.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/match3_core/level_manager_m3.h"
#include "tests/game/match3_core/turn_fixture.h"

namespace {

// The names read row first, while GetSquare takes the column first: "0,2" is GetSquare(2, 0).
std::vector<std::string> CellNames(const std::vector<SquareM3*>& squares) {
  std::vector<std::string> out;
  for (const SquareM3* s : squares) out.push_back(Cell(s));
  return out;
}

// A 3 x 3 board whose middle right square is a hole.
class BoardQueries : public testing::Test {
 protected:
  TurnWorld t{{"v v v", "v v #", "v v v"}, {"ABC", "BC", "CAB"}};
  LevelManagerM3* m = t.manager();
};

TEST_F(BoardQueries, RowsAndColumnsSkipHolesAndClampOutsideIndices) {
  EXPECT_EQ(CellNames(m->GetRowSquare(1)), (std::vector<std::string>{"1,0", "1,1"}));
  EXPECT_EQ(CellNames(m->GetColumnSquare(2)), (std::vector<std::string>{"0,2", "2,2"}));
  EXPECT_EQ(CellNames(m->GetRowSquare(7)), (std::vector<std::string>{"2,0", "2,1", "2,2"}));
  EXPECT_EQ(m->GetRow(1).size(), 2u);
  EXPECT_EQ(m->GetColumn(0).size(), 3u);
}

TEST_F(BoardQueries, SquaresAroundACornerRepeatTheBorder) {
  // Each of the nine positions is clamped to the board by itself, row by row: (-1, -1), (-1, 0)
  // and (0, -1) become "0,0" like the corner itself, which therefore appears four times.
  EXPECT_EQ(CellNames(m->GetSquaresAroundSquare(t.board->GetSquare(0, 0))),
            (std::vector<std::string>{"0,0", "0,0", "0,1", "0,0", "0,0", "0,1", "1,0", "1,0", "1,1"}));
  // Unlike the row query, this one counts the hole at column 2, row 1 as a square.
  EXPECT_EQ(m->GetSquaresAroundSquare(t.board->GetSquare(1, 1)).size(), 9u);
}

TEST_F(BoardQueries, ItemsAroundComeFromLineCastsAndNineAddsTheOwnItemLast) {
  SquareM3* centre = t.board->GetSquare(1, 1);
  const std::vector<ItemM3*> around = m->GetItemsAround9(centre);
  ASSERT_FALSE(around.empty());
  EXPECT_EQ(around.back(), centre->Item());
  // The hole holds nothing, so 8 distinct items of the 3 x 3 block.
  EXPECT_EQ(std::set<ItemM3*>(around.begin(), around.end()).size(), 8u);
  const std::vector<ItemM3*> corner = m->GetItemsAround8(t.board->GetSquare(0, 0));
  EXPECT_EQ(std::set<ItemM3*>(corner.begin(), corner.end()),
            (std::set<ItemM3*>{t.At(0, 0), t.At(1, 0), t.At(0, 1), t.At(1, 1)}));
}

TEST_F(BoardQueries, NoSquareGivesNothing) {
  EXPECT_TRUE(m->GetSquaresAroundSquare(nullptr).empty());
  EXPECT_TRUE(m->GetItemsAround9(nullptr).empty());
}

}  // namespace
