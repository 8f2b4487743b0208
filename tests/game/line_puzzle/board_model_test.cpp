// The line board's rules: the walk toward the pointer, cut ranges, drawing, joining,
// shortening and cutting other lines, move counting, undo, reset, hints, restoring a
// saved board and the solved latch.
#include "game/line_puzzle/board_model.h"

#include <gtest/gtest.h>

#include "tests/game/line_puzzle/board_fixture.h"

namespace game {
namespace {

using Path = std::vector<CellPosZM>;

// Checks the board's rules on the model alone, without a scene or frames. Walk and CutRangeFor are
// tested as plain functions from tables; the other tests Setup a level, draw with Begin, MoveTo
// and Release, and read the lines and counters back. A line's seq begins and ends with its two
// dots even when nothing is drawn, so an untouched line has size 2 and an unfinished one may jump
// from its last drawn cell to the far dot. Where a save record is passed to Setup, the model keeps
// moves, paths and hints in it up to date.
TEST(BoardModelTest, WalkGoesAlongTheLargerDistanceFirstAndColumnsOnTies) {
  struct Case {
    CellPosZM from, to;
    Path steps;
  };
  // The distances are compared again at each step. From (2,2) to (4,5) there are 2 rows and 3
  // columns to go: column, then a tie at 2 and 2, so column again, then row, a tie at 1 and 1, so
  // column, and the last row. The start cell is not part of the result, the target is.
  const Case cases[] = {
      {{2, 2}, {4, 5}, {{2, 3}, {2, 4}, {3, 4}, {3, 5}, {4, 5}}},
      {{3, 3}, {1, 3}, {{2, 3}, {1, 3}}},
      {{1, 1}, {1, 1}, {}},
      {{0, 0}, {1, 1}, {{0, 1}, {1, 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(BoardModel::Walk(c.from, c.to), c.steps) << c.from.ToString() << "->" << c.to.ToString();
}

TEST(BoardModelTest, CutRangesKeepTheLongerSideOfAJoinedLine) {
  struct Case {
    int n;
    bool joined;
    std::vector<int> crossed;
    std::pair<int, int> range;
  };
  // Ranges are inclusive indices into seq of the cells to remove. With n = 10 the dots are 0 and
  // 9, so a range stays within 1 to 8. A joined line crossed at 3 loses 1 to 3 and keeps five
  // cells at its end; an unjoined one has nothing beyond its drawn part worth keeping and loses 3
  // to 8.
  const Case cases[] = {
      {10, true, {3}, {1, 3}},     {10, true, {6}, {6, 8}},    {10, false, {3}, {3, 8}},
      {10, false, {4, 6}, {4, 8}}, {10, true, {2, 3}, {1, 3}}, {10, true, {6, 7}, {6, 8}},
  };
  for (const Case& c : cases) EXPECT_EQ(BoardModel::CutRangeFor(c.n, c.joined, c.crossed), c.range) << c.n << " " << c.crossed[0];
}

TEST(BoardModelTest, DrawingBothLinesSolvesTheBoardOnceAndThenTakesNoInput) {
  BoardModel board;
  board.Setup(Level(BLOCK_3X3), nullptr);
  // Release returns false although this line is joined, because the other line is still missing.
  EXPECT_FALSE(Stroke(board, {{0, 0}, {0, 2}, {2, 2}})) << "the walk fills the corner cells between";
  EXPECT_TRUE(board.LineAt(0).joined);
  EXPECT_EQ(board.LineAt(0).seq, (Path{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}));
  EXPECT_TRUE(Stroke(board, {{2, 1}, {2, 0}, {1, 0}})) << "drawn from the other dot";
  EXPECT_TRUE(board.IsSolved());
  // A tap on a drawn cell of a solved board would solve it again; it is ignored.
  EXPECT_FALSE(Stroke(board, {{2, 0}}));
  EXPECT_FALSE(board.IsDrawing());
  EXPECT_EQ(board.GetCounters().fillPercent, 100);
  EXPECT_EQ(board.GetCounters().joinedLines, 2);
}

TEST(BoardModelTest, MovingBackOverTheLineShortensIt) {
  BoardModel board;
  board.Setup(Level(BLOCK_3X3), nullptr);
  board.Begin({0, 0});
  board.MoveTo({0, 2});
  board.MoveTo({0, 1});
  EXPECT_EQ(board.LineAt(0).seq, (Path{{0, 0}, {0, 1}, {2, 2}}));
  // (1,1) lies directly below the last drawn cell, so only the block can keep the line from
  // growing.
  board.MoveTo({1, 1});  // the block stops the walk
  EXPECT_EQ(board.LineAt(0).seq, (Path{{0, 0}, {0, 1}, {2, 2}}));
  board.Release();
  EXPECT_FALSE(board.LineAt(0).joined);
  EXPECT_EQ(board.GetCounters().fillPercent, 25) << "1 of 4 cells between dots";
}

TEST(BoardModelTest, CrossingAnUnjoinedLineCutsItOnlyWhenReleasedThere) {
  BoardModel board;
  board.Setup(Level(OPEN_4X4), nullptr);
  Stroke(board, {{2, 0}, {2, 2}});
  board.Begin({1, 0});
  board.MoveTo({1, 1});
  board.MoveTo({2, 1});
  // Look gives the board as it appears during the stroke; the cut becomes final on release, which
  // is why retreating can still bring the cells back.
  EXPECT_EQ(board.Look({2, 2}).line, -1) << "the crossed line shows cut from the crossing on";
  board.MoveTo({1, 1});
  EXPECT_EQ(board.Look({2, 2}).line, 2) << "retreating gives it back";
  board.MoveTo({2, 1});
  board.Release();
  EXPECT_EQ(board.LineAt(2).seq, (Path{{2, 0}, {3, 0}})) << "nothing of it was left";
  EXPECT_EQ(board.LineAt(1).seq, (Path{{1, 0}, {1, 1}, {2, 1}, {1, 3}}));
}

TEST(BoardModelTest, CrossingAJoinedLineKeepsItsLongerSide) {
  const Path full{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {3, 0}};
  struct Case {
    Path stroke;
    Path left;
  };
  // Indices in full run from 0 to 7. The first stroke hits 1, so just that cell goes and the rest
  // is turned round to hang on the dot (3,0). The second hits 3 and 4, which would leave two cells
  // on either side; here the start side is the one kept.
  const Case cases[] = {
      // Crossed near its start: that side goes, and the line now starts from its other dot.
      {{{1, 0}, {1, 1}, {2, 1}}, {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {2, 2}, {2, 0}}},
      // Crossed twice, nearer its end: from the first crossing to the end goes.
      {{{1, 3}, {2, 3}, {3, 3}}, {{2, 0}, {2, 1}, {2, 2}, {3, 0}}},
  };
  for (const Case& c : cases) {
    BoardModel board;
    board.Setup(Level(OPEN_4X4), nullptr);
    Stroke(board, full);
    ASSERT_TRUE(board.LineAt(2).joined);
    Stroke(board, c.stroke);
    EXPECT_EQ(board.LineAt(2).seq, c.left);
    EXPECT_TRUE(board.LineAt(2).startFlag);
    EXPECT_FALSE(board.LineAt(2).joined);
  }
}

TEST(BoardModelTest, MovesCountChangesOfAnotherLineThanTheLastAndUndoGoesOneStepBack) {
  BoardModel board;
  auto record = std::make_shared<LevelSaveDataZM>();
  board.Setup(Level(OPEN_4X4), record);
  Stroke(board, {{0, 0}, {0, 1}});
  // Begins on the last drawn cell, which continues the line instead of starting it over, and the
  // move count stays at 1.
  Stroke(board, {{0, 1}, {0, 2}});  // the same line again
  Stroke(board, {{1, 0}, {1, 1}});
  EXPECT_EQ(record->numMoves, 2);
  Stroke(board, {{0, 0}});  // a press on a dot clears its line: a change
  EXPECT_EQ(record->numMoves, 3);
  // A press that changes nothing must not replace the undo step either: the Undo below still
  // brings back the line cleared by the press before it.
  Stroke(board, {{0, 0}});  // nothing changed
  EXPECT_EQ(record->numMoves, 3);

  ASSERT_TRUE(board.CanUndo());
  board.Undo();
  EXPECT_EQ(record->numMoves, 2);
  // All four cells are listed, yet the strokes stopped at (0,2); the last entry is the dot that
  // seq always ends with.
  EXPECT_EQ(board.LineAt(0).seq, (Path{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
  EXPECT_FALSE(board.CanUndo()) << "one step only";
  EXPECT_EQ(record->placedLineSegments[0], board.LineAt(0).seq) << "the record follows the board";
}

TEST(BoardModelTest, UndoGivesBackALineThatWasCut) {
  BoardModel board;
  board.Setup(Level(OPEN_4X4), nullptr);
  const Path full{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {3, 0}};
  Stroke(board, full);
  Stroke(board, {{1, 0}, {1, 1}, {2, 1}});
  board.Undo();
  EXPECT_EQ(board.LineAt(2).seq, full);
  EXPECT_TRUE(board.LineAt(2).joined);
  // The stroke changed two lines, and a single undo takes back both: the cut line is whole again
  // and the line that cut it is down to its dots.
  EXPECT_EQ(board.LineAt(1).seq.size(), 2u);
}

TEST(BoardModelTest, HintsLaySolutionsAndResetKeepsOnlyThem) {
  BoardModel board;
  auto record = std::make_shared<LevelSaveDataZM>();
  board.Setup(Level(OPEN_4X4), record);
  Stroke(board, {{1, 0}, {1, 1}, {2, 1}});
  // The seed makes the run repeatable, but the checks read the chosen lines from the record and so
  // do not depend on which ones come up.
  engine::RandomSource random(7);
  board.ShowHint(random);
  board.ShowHint(random);
  ASSERT_EQ(record->hintLineIndices.size(), 2u);
  EXPECT_NE(record->hintLineIndices[0], record->hintLineIndices[1]) << "a joined line is not hinted again";
  for (int hint : record->hintLineIndices) EXPECT_TRUE(board.LineAt(hint).joined);
  // One move for the stroke and one for each of the two hints.
  EXPECT_EQ(record->numMoves, 3);

  board.Reset();
  EXPECT_EQ(record->numMoves, 2) << "a reset board counts its hints";
  EXPECT_FALSE(board.CanUndo());
  for (int i = 0; i < board.LineCount(); ++i) {
    const bool hinted = i == record->hintLineIndices[0] || i == record->hintLineIndices[1];
    EXPECT_EQ(board.LineAt(i).joined, hinted) << i;
  }
  // The last hint solves the board.
  EXPECT_TRUE(board.ShowHint(random));
}

TEST(BoardModelTest, ASavedBoardIsRestoredFromEitherDotAndARecordThatDoesNotFitIsDropped) {
  BoardModel board;
  auto record = std::make_shared<LevelSaveDataZM>();
  record->placedLineSegments = {{{2, 2}, {1, 2}, {0, 2}, {0, 0}}, {{1, 0}, {2, 1}}};
  record->numMoves = 2;
  board.Setup(Level(BLOCK_3X3), record);
  EXPECT_EQ(board.LineAt(0).seq.front(), (CellPosZM{2, 2}));
  EXPECT_TRUE(board.LineAt(0).startFlag);
  EXPECT_FALSE(board.LineAt(0).joined) << "(0,2) does not touch (0,0)";
  EXPECT_EQ(board.GetCounters().moves, 2);

  const std::vector<std::vector<LinePathZM>> bad = {
      {{{0, 0}, {2, 2}}},                                      // too few lines
      {{{0, 0}, {9, 9}, {2, 2}}, {{1, 0}, {2, 1}}},            // off the board
      {{{0, 0}, {1, 1}, {2, 2}}, {{1, 0}, {2, 1}}},            // on the block
      {{{0, 1}, {2, 2}}, {{1, 0}, {2, 1}}},                    // not from a dot
      {{{0, 0}, {0, 1}, {2, 2}}, {{1, 0}, {0, 1}, {2, 1}}},    // shared cell
  };
  for (const auto& paths : bad) {
    auto broken = std::make_shared<LevelSaveDataZM>();
    broken->placedLineSegments = paths;
    broken->numMoves = 4;
    board.Setup(Level(BLOCK_3X3), broken);
    // One bad path discards the whole record, moves included, and the lines go back to their bare
    // dots.
    EXPECT_EQ(broken->numMoves, 0);
    EXPECT_EQ(board.LineAt(0).seq.size(), 2u);
  }
  auto badHint = std::make_shared<LevelSaveDataZM>();
  badHint->placedLineSegments = {{{0, 0}, {2, 2}}, {{1, 0}, {2, 1}}};
  badHint->hintLineIndices = {5};
  board.Setup(Level(BLOCK_3X3), badHint);
  EXPECT_TRUE(badHint->hintLineIndices.empty());
  board.Reset();  // would lay line 5
}

TEST(BoardModelTest, ABoardWithNothingBetweenDotsShowsFullAndAnUnplayableLevelTakesNoInput) {
  BoardModel board;
  board.Setup(Level("zm_two\n{\"rows\":1,\"cols\":2,\"cells\":[[0,0]],\"line_coords\":[[0,0,0,1]]}"), nullptr);
  // There are no cells between the dots to count, so the percentage cannot come from a division
  // and is shown as 100.
  EXPECT_EQ(board.GetCounters().fillPercent, 100);

  // Level text is a header line followed by JSON. Without the line feed the level has no lines,
  // and the calls below must cope with an empty board.
  board.Setup(Level("no line feed at all"), nullptr);
  EXPECT_EQ(board.LineCount(), 0);
  engine::RandomSource random(1);
  EXPECT_FALSE(board.ShowHint(random));
  board.Begin({0, 0});
  EXPECT_FALSE(board.IsDrawing());
}

}  // namespace
}  // namespace game
