// The first items of a board: colours of the level only, no ready line of three nor square
// of four once the start-of-level clearing is done, whatever the seed; and the colour rule
// behind it.
#include <gtest/gtest.h>

#include <set>

#include "board_fixture.h"
#include "engine/time/random.h"
#include "game/match3_core/color_generator.h"
#include "game/match3_core/icolorable_component.h"
#include "game/match3_core/move_patterns.h"

namespace {

// Squares (col, row) in a line of three same-coloured items that no wall or gap splits.
std::string ReadyLine(const FieldBoardM3& board) {
  // A missing square or item reads as -1. Since the search only goes on from colours of 0 or more,
  // a gap can never match.
  auto colour = [&](int col, int row) {
    SquareM3* s = board.GetSquare(col, row);
    return s && s->Item() ? s->Item()->color() : -1;
  };
  for (int row = 0; row < board.fieldData.maxRows; ++row) {
    for (int col = 0; col < board.fieldData.maxCols; ++col) {
      const int c = colour(col, row);
      if (c < 0) continue;
      SquareM3* s = board.GetSquare(col, row);
      SquareM3* r1 = s->GetNeighborRight();
      // Neighbours are followed one by one because a wall or gap breaks the chain with null.
      // Comparing colours by position alone would report items that a wall keeps apart.
      SquareM3* r2 = r1 ? r1->GetNeighborRight() : nullptr;
      // Looking right and down is enough: a line across is met at its leftmost square and a line
      // down at its topmost.
      if (r2 && colour(col + 1, row) == c && colour(col + 2, row) == c) return Cell(s) + " across";
      SquareM3* b1 = s->GetNeighborBottom();
      SquareM3* b2 = b1 ? b1->GetNeighborBottom() : nullptr;
      if (b2 && colour(col, row + 1) == c && colour(col, row + 2) == c) return Cell(s) + " down";
    }
  }
  return "";
}

struct GenerationCase {
  const char* name;
  std::vector<std::string> rows;
  int colorLimit;
};

// GoogleTest finds this by its name and shows the case's name in messages instead of the raw bytes
// of the struct.
void PrintTo(const GenerationCase& c, std::ostream* os) { *os << c.name; }

const GenerationCase GENERATION_CASES[] = {
    {"ThreeColours",
     {"v* v* v* v* v* v*", "v v v v v v", "v v v v v v", "v v v v v v", "v v v v v v", "v v v v v v"},
     3},
    {"FiveColoursWithHolesAndWalls",
     {"v* v* # v* v* v* v*", "v v # v v > <", "v v v* v v v v", "v v v v # v v", "v v v v v v v", "v v v v v v v",
      "v v v v v v v"},
     5},
    {"SixColoursSideways", {"> > > > > > > v", "> > > > > > > v", "^ < < < < < < <", "^* v* v* v* v* v* v* v*"}, 6},
};

class BoardGenerationTest : public testing::TestWithParam<GenerationCase> {};

TEST_P(BoardGenerationTest, NoReadyLineOverManySeeds) {
  const GenerationCase& c = GetParam();
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    BoardWorld world;
    // Seeded after the world is made and right before the board is built, so the draws for the
    // board start from a known state and a failing seed can be repeated.
    engine::Random::InitState(seed);
    FieldBoardM3* board = world.Build(FieldFromRows(c.rows), c.colorLimit);
    // The checks below hold only once the clearing at the start has finished, which this status
    // marks, so a board that does not get there in 5 seconds ends the test.
    ASSERT_TRUE(world.rt.RunUntil([&] { return world.manager->gameStatus() == GameStateM3::WaitForPopup; }, 5));
    EXPECT_EQ(ReadyLine(*board), "");
    EXPECT_FALSE(GetMarmaladeCombines(*board)) << "a square of four of one colour";
    for (SquareM3* square : board->GetSquares()) {
      if (square->IsNone()) {
        EXPECT_EQ(square->Item(), nullptr) << Cell(square);
        continue;
      }
      ASSERT_NE(square->Item(), nullptr) << Cell(square);
      EXPECT_GE(square->Item()->color(), 0);
      EXPECT_LT(square->Item()->color(), c.colorLimit);
      // The link has to hold both ways: the square knows its item and the item knows that square.
      EXPECT_EQ(square->Item()->square.get(), square);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardGenerationTest, testing::ValuesIn(GENERATION_CASES),
                         [](const testing::TestParamInfo<GenerationCase>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so a new case needs a name without blanks.
                           return std::string(info.param.name);
                         });

// A board whose squares hold no items but the ones a test puts there.
class ColourRuleTest : public testing::Test {
 protected:
  ColourRuleTest() {
    // None of the squares is an enter point, so the board has no source that would refill them
    // once they are emptied.
    board_ = world_.Build(FieldFromRows({"v v v v v", "v v v v v", "v v v v v", "v v v v v", "v v v v v"}), 5);
    for (SquareM3* square : board_->GetSquares()) {
      // Giving the object back to the pool and clearing the square's reference are two separate
      // steps. Without the second, the square would still point at an item that is in the pool.
      world_.pool->PutBack(square->Item()->gameObject());
      square->SetItem(nullptr);
    }
  }

  void Put(int col, int row, int color) {
    board_->GetSquare(col, row)->GenItem(false, ItemsTypesM3::NONE, color, nullptr);
  }
  int Around(int col, int row, int color) { return board_->GetSquare(col, row)->GetMatchColorAround(color); }

  BoardWorld world_;
  FieldBoardM3* board_ = nullptr;
};

TEST_F(ColourRuleTest, CountsTheColourAroundAsTheBoardDoes) {
  // Colour 3 below the square and below that: a line would be made.
  Put(2, 3, 3);
  Put(2, 4, 3);
  EXPECT_EQ(Around(2, 2, 3), 2);
  // A near item of the colour on another side resets the count to 1.
  Put(3, 2, 3);
  // The count is not a sum: with two of the colour below and one on the right, the answer falls
  // from 2 to 1 instead of rising to 3.
  EXPECT_EQ(Around(2, 2, 3), 1);
  EXPECT_EQ(Around(2, 2, 4), 0);
}

TEST_F(ColourRuleTest, TopPairAndSandwich) {
  Put(1, 0, 2);
  Put(1, 1, 2);
  EXPECT_EQ(Around(1, 2, 2), 2);  // above twice
  Put(0, 3, 2);
  Put(2, 3, 2);
  EXPECT_EQ(Around(1, 3, 2), 1);  // one each side: not seen as a line
}

TEST_F(ColourRuleTest, ANewItemAvoidsTheColoursThatWouldLineUp) {
  Put(0, 0, 0);
  Put(1, 0, 0);
  Put(2, 1, 1);
  Put(2, 2, 1);
  SquareM3* square = board_->GetSquare(2, 0);
  // The square at (2, 0) has two items of colour 0 to its left and two of colour 1 below, so both
  // are ruled out and 2, 3 and 4 remain. The level's limit of 5 holds although 6 is passed. The
  // draw is random, so it is repeated 200 times to make a wrong colour practically sure to show.
  for (int draw = 0; draw < 200; ++draw) {
    const int colour = ColorGenerator::GenColor(square, 6, -1, false);
    ASSERT_NE(colour, 0);
    ASSERT_NE(colour, 1);
    ASSERT_LT(colour, 5);
  }
}

TEST_F(ColourRuleTest, WithAllButOneColourLiningUpTheFirstDrawStands) {
  // With three colours and two of them lining up, only colour 2 would be left. In that case the
  // rule gives way and the first draw is kept, so over 200 draws all three colours turn up.
  world_.manager->levelData->colorLimit = 3;
  Put(0, 0, 0);
  Put(1, 0, 0);
  Put(2, 1, 1);
  Put(2, 2, 1);
  SquareM3* square = board_->GetSquare(2, 0);
  std::set<int> seen;
  for (int draw = 0; draw < 200; ++draw) seen.insert(ColorGenerator::GenColor(square, 6, -1, false));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(DeleteMatchesTest, PresetLinesEndTheClearingInsteadOfHangingIt) {
  BoardWorld world;
  FieldData field = FieldFromRows({"v* v* v* v*", "v v v v", "v v v v"});
  for (int col = 0; col < 3; ++col) {
    ItemForEditor preset;
    preset.Color = 2;
    preset.Texture = "Items/item_2";
    // The board is four wide, so indexes 4, 5 and 6 are the first three squares of the second row:
    // a ready line of colour 2.
    field.levelSquares[static_cast<std::size_t>(col + 4)].item = preset;
  }
  FieldBoardM3* board = world.Build(field, 4);
  ASSERT_TRUE(world.rt.RunUntil([&] { return world.manager->gameStatus() == GameStateM3::WaitForPopup; }, 10));
  // The clearing leaves preset items as they are, so this line can never go away. The limit on
  // passes is what lets the board become ready.
  EXPECT_TRUE(world.rt.LogContains("lines still on the board after 100 passes"));
  for (int col = 0; col < 3; ++col) {
    ItemM3* preset = board->GetSquare(col, 1)->Item();
    EXPECT_TRUE(preset->tutorialItem);
    EXPECT_EQ(preset->color(), 2);
  }
}

TEST(DeleteMatchesTest, ABoardWithoutLinesIsReadyAfterOnePass) {
  BoardWorld world;
  // Two squares can never hold a line of three, so the first pass finds nothing to clear.
  world.Build(FieldFromRows({"v*", "v"}), 5);
  world.rt.Step(1);
  world.rt.Step(1);
  EXPECT_EQ(world.manager->gameStatus(), GameStateM3::WaitForPopup);
}

}  // namespace
