// The computer player's choices and the win lines on board fixtures, without a scene.
#include "game/small_games/tic_tac_toe/tic_tac_toe_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace game {
namespace {

// A board from nine characters: 'X', 'O', anything else a free cell.
XOBoard XOBoardFrom(std::string_view cells) {
  XOBoard board{};
  for (std::size_t i = 0; i < board.size(); ++i)
    board[i] = cells[i] == 'X' ? XOMark::X : cells[i] == 'O' ? XOMark::O : XOMark::Free;
  return board;
}

struct AnswerCase {
  const char* name;
  const char* board;  // row by row, '.' free
  int cell;
};

class ComputerAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ComputerAnswerTest, PicksTheCellOfTheFirstRuleThatApplies) {
  engine::RandomSource random(7);
  EXPECT_EQ(ComputerAnswer(XOBoardFrom(GetParam().board), random), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(Boards, ComputerAnswerTest,
                         ::testing::Values(
                             // O can finish 3-4-5 and must also block 0-1-2: its own line comes first.
                             AnswerCase{"OwnLineBeforeBlock", "XX.OO.X..", 5},
                             AnswerCase{"BlocksTopRow", "XX..O....", 2},
                             // Rows 1 (0,2 -> 1) and 4 (0,6 -> 3) both apply for X: the earlier row is taken.
                             AnswerCase{"EarlierRowFirst", "X.X.O.X..", 1},
                             // Row 1 (0,2 -> 1) applies but its target is held; row 4 (0,6 -> 3) is next.
                             AnswerCase{"HeldTargetIsSkipped", "XOX..OX..", 3},
                             // O on 6 and 4: only row 23 (6,4 -> 2) applies.
                             AnswerCase{"AntiDiagonalFromTheBottom", "X...O.O.X", 2},
                             AnswerCase{"LastFreeCellAtRandom", "XOXXOOOX.", 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComputerAnswer, WithoutAPairItPlaysAFreeCellAtRandomAndNothingOnAFullBoard) {
  engine::RandomSource random(3);
  const XOBoard board = XOBoardFrom("X...O...X");
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    auto cell = ComputerAnswer(board, random);
    ASSERT_TRUE(cell);
    EXPECT_EQ(board[*cell], XOMark::Free);
    seen.insert(*cell);
  }
  EXPECT_EQ(seen.size(), 6u) << "every free cell can come up";
  EXPECT_EQ(ComputerAnswer(XOBoardFrom("XOXXOOOXX"), random), std::nullopt);
}

TEST(WinLine, EachLineReportsItsObjectAndTheDiagonalsAreSwapped) {
  struct Case {
    const char* board;
    XOMark side;
    std::optional<int> line;
  } cases[] = {
      {"XXX......", XOMark::X, 0},
      {"...OOO...", XOMark::O, 1},
      {"......XXX", XOMark::X, 2},
      {"X..X..X..", XOMark::X, 3},
      {".O..O..O.", XOMark::O, 4},
      {"..X..X..X", XOMark::X, 5},
      {"X...X...X", XOMark::X, 7},
      {"..O.O.O..", XOMark::O, 6},
      {"XXX......", XOMark::O, std::nullopt},
      {"XOXXOOOXX", XOMark::X, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(WinLineOf(XOBoardFrom(c.board), c.side), c.line) << c.board;
}

}  // namespace
}  // namespace game
