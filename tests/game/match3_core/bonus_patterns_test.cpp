/*
 * Checks how the shape of a group of equal items decides the bonus it earns. One table of drawn
 * boards feeds two parameterised tests, so the scan of the whole board and the search around a
 * moved item must agree on the kind. Further tests give hand-made patterns straight to
 * BonusItemCombiner to pin down cropping, priority and matching. The last ones play a swap on a
 * running board and ask the prediction for the swap that would make a given kind.
 */
#include "game/match3_core/bonus_patterns.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/match3_core/combine_scan.h"
#include "tests/game/match3_core/combine_fixture.h"

namespace {

// In the drawn rows equal letters are items of one colour, and '|' is a wall between two cells
// that takes up no column itself. The group under test is made of A's; other letters merely end
// it.
struct ShapeCase {
  const char* name;
  std::vector<std::string> board;
  ItemsTypesM3 kind;     // of the only final group; NONE with no group
  std::size_t cells;     // distinct cells of that group
  bool anyGroup = true;
};

// The arms of LongArmL share a corner, so it has 3 + 5 - 1 = 7 cells, and its run of five wins
// over the package its corner would earn. In WallLeavesFour the wall cuts the fifth A off, which
// turns a would-be run of five into a run of four.
const std::vector<ShapeCase> SHAPES = {
    {"LineOfThree", {"BAAAC"}, ItemsTypesM3::NONE, 3},
    {"RowOfFour", {"BAAAAC"}, ItemsTypesM3::HORIZONTAL_STRIPED, 4},
    {"ColumnOfFour", {"A", "A", "A", "A", "B"}, ItemsTypesM3::VERTICAL_STRIPED, 4},
    {"RowOfFive", {"AAAAAB"}, ItemsTypesM3::MULTICOLOR, 5},
    {"ColumnOfFive", {"A", "A", "A", "A", "A"}, ItemsTypesM3::MULTICOLOR, 5},
    {"LCorner", {"A..", "A..", "AAA"}, ItemsTypesM3::PACKAGE, 5},
    {"LTurned", {"AAA", "..A", "..A"}, ItemsTypesM3::PACKAGE, 5},
    {"TJunction", {"AAA", ".A.", ".A."}, ItemsTypesM3::PACKAGE, 5},
    {"TUpsideDown", {".A.", ".A.", "AAA"}, ItemsTypesM3::PACKAGE, 5},
    {"Crossing", {".A.", "AAA", ".A."}, ItemsTypesM3::PACKAGE, 5},
    {"LongArmL", {"A....", "A....", "AAAAA"}, ItemsTypesM3::MULTICOLOR, 7},
    {"WallSplitsFour", {"AA|AA"}, ItemsTypesM3::NONE, 0, false},
    {"WallLeavesFour", {"AAAA|AB"}, ItemsTypesM3::HORIZONTAL_STRIPED, 4},
};

class BonusShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(BonusShapes, EarnTheirBonus) {
  const ShapeCase& c = GetParam();
  CombineScan scan(BonusPatternsMatcher());
  const std::vector<CombineGroup> groups = scan.GetCombines(GridFromAscii(c.board));
  if (!c.anyGroup) {
    EXPECT_TRUE(groups.empty());
    return;
  }
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].nextType, c.kind);
  // The set keeps the count right even if a cell where two lines cross is listed for both of them.
  std::set<std::pair<int, int>> distinct;
  for (CellPos p : groups[0].items) distinct.insert({p.col, p.row});
  EXPECT_EQ(distinct.size(), c.cells);
}

// A move finds its groups from the moved item outward: every shape earns the same bonus there.
TEST_P(BonusShapes, EarnTheSameBonusAroundTheMovedItem) {
  const ShapeCase& c = GetParam();
  const std::vector<std::string> rows = CellRows(c.board);
  // The search relies on a default CellPos having a negative column, which means that nothing is
  // found yet. It stops at the first A in reading order: ".A." in the top row gives (1, 0).
  CellPos start;
  for (int row = 0; row < static_cast<int>(rows.size()) && start.col < 0; ++row) {
    const std::string cells = [&] {
      std::string line = rows[static_cast<std::size_t>(row)];
      // Walls are removed first so that the index in the string equals the column on the board.
      std::erase(line, '|');
      return line;
    }();
    if (const std::size_t col = cells.find('A'); col != std::string::npos) start = {static_cast<int>(col), row};
  }
  CombineScan scan(BonusPatternsMatcher());
  const std::vector<CombineGroup> groups = scan.GetMatchesAround(GridFromAscii(c.board), start);
  if (!c.anyGroup) {
    EXPECT_TRUE(groups.empty());
    return;
  }
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].nextType, c.kind);
}

TEST(BonusShapesAroundAMove, TwoRowsSideBySideGiveOneLineAndAFallingItemEndsTheGroup) {
  CombineScan scan(BonusPatternsMatcher());
  std::vector<CombineGroup> groups = scan.GetMatchesAround(GridFromAscii({"AAAB", "AAAC"}), {0, 1});
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].nextType, ItemsTypesM3::NONE);
  // The row of the moved item.
  EXPECT_EQ(groups[0].items, (std::vector<CellPos>{{0, 1}, {1, 1}, {2, 1}}));
  // The lower case a is the falling item. It cuts the start off from the two A's behind it, so no
  // three are left in line.
  EXPECT_TRUE(scan.GetMatchesAround(GridFromAscii({"AaAA"}), {0, 0}).empty());
  EXPECT_TRUE(scan.GetMatchesAround(GridFromAscii({"MAAB"}), {0, 0}).empty());
}

INSTANTIATE_TEST_SUITE_P(Table, BonusShapes, testing::ValuesIn(SHAPES),
                         [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// Cuts the empty rows and columns off the border of a 5 x 5 drawing, so positions in the result
// count from the shape's own top left cell.
std::vector<ItemTemplate> Cropped(const std::array<const char*, 5>& rows) {
  const ItemTemplates t = PatternFromRows(rows);
  return BonusItemCombiner::SimplifyArray({t.items.begin(), t.items.end()}).matrix;
}

TEST(BonusItemCombiner, BaseNodeIsTheCornerJunctionOrFirstCell) {
  // Node positions are column, then row. The corner is drawn at (1, 3), and cropping one column
  // and one row off makes it (0, 2).
  EXPECT_EQ(BonusItemCombiner::GetBaseNode(Cropped({".....", ".x...", ".x...", ".xxx.", "....."})), glm::ivec2(0, 2));
  EXPECT_EQ(BonusItemCombiner::GetBaseNode(Cropped({"xxx..", ".x...", ".x...", ".....", "....."})), glm::ivec2(1, 0));
  // A straight line has neither corner nor junction, so its first cell serves: drawn at (2, 1), it
  // becomes (0, 0) once cropped.
  EXPECT_EQ(BonusItemCombiner::GetBaseNode(Cropped({".....", "..xxx", ".....", ".....", "....."})), glm::ivec2(0, 0));
}

TEST(BonusItemCombiner, StripedPatternsKeepTheirOrientation) {
  const BonusItemCombiner combiner(BonusPatterns());
  for (const BonusItemCombiner::TypeMatrix& t : combiner.Patterns()) {
    const bool striped = t.itemType == ItemsTypesM3::VERTICAL_STRIPED || t.itemType == ItemsTypesM3::HORIZONTAL_STRIPED;
    // A quarter turn would make a row of four into a column of four, which earns the other stripe,
    // so striped kinds keep two matrices where the others have four.
    EXPECT_EQ(t.matrices.size(), striped ? 2u : 4u) << EnumName(t.itemType);
  }
}

TEST(BonusItemCombiner, FirstTemplateOfAKindAndPriorityCountsAndEmptyPatternsDropTheirTemplate) {
  const ItemTemplates row3 = PatternFromRows({"xxx..", ".....", ".....", ".....", "....."});
  const ItemTemplates empty = PatternFromRows({".....", ".....", ".....", ".....", "....."});
  // Each entry is a kind, a priority and its templates. The second PACKAGE entry repeats kind and
  // priority and is ignored, and MULTICOLOR drops out because one of its patterns is empty. The
  // two left are ordered by priority, 0 before 5.
  const BonusItemCombiner combiner({{ItemsTypesM3::PACKAGE, 5, {row3}},
                                    {ItemsTypesM3::PACKAGE, 5, {row3, row3}},
                                    {ItemsTypesM3::MULTICOLOR, 1, {row3, empty}},
                                    {ItemsTypesM3::MARMALADE, 0, {row3}}});
  ASSERT_EQ(combiner.Patterns().size(), 2u);
  EXPECT_EQ(combiner.Patterns()[0].itemType, ItemsTypesM3::MARMALADE);
  EXPECT_EQ(combiner.Patterns()[1].itemType, ItemsTypesM3::PACKAGE);
  // The first pattern that fits decides, and a prioritised kind answers only for itself.
  CombineGroup row;
  row.items = {{0, 0}, {1, 0}, {2, 0}};
  std::vector<CellPos> matched;
  EXPECT_EQ(combiner.GetBonusCombine(row, matched), ItemsTypesM3::MARMALADE);
  EXPECT_EQ(matched.size(), 3u);
  // The row fits the PACKAGE pattern too, but MARMALADE fits first, so asking for PACKAGE gives
  // NONE. The output list is emptied as well, so the three cells of the call before do not linger.
  EXPECT_EQ(combiner.GetBonusCombine(row, matched, ItemsTypesM3::PACKAGE), ItemsTypesM3::NONE);
  EXPECT_TRUE(matched.empty());
}

TEST(BonusItemCombiner, StraightPatternMatchesTheWholeLongestRun) {
  const BonusItemCombiner combiner({{ItemsTypesM3::HORIZONTAL_STRIPED, 0,
                                     {PatternFromRows({"xxxx.", ".....", ".....", ".....", "....."})}}});
  CombineGroup line;
  // The pattern is four cells long and the run five; the match must take in the whole run, or one
  // item would be left out of the group.
  line.items = {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}};
  std::vector<CellPos> matched;
  EXPECT_EQ(combiner.GetBonusCombine(line, matched), ItemsTypesM3::HORIZONTAL_STRIPED);
  EXPECT_EQ(matched, line.items);
  CombineGroup column;
  column.items = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
  EXPECT_EQ(combiner.GetBonusCombine(column, matched), ItemsTypesM3::NONE);
}

}  // namespace

#include "game/match3_core/ai_m3.h"
#include "game/match3_core/bonus_item_prediction.h"
#include "tests/game/match3_core/turn_fixture.h"

namespace {

TEST(BonusInPlay, ASwapThatLinesUpFourLeavesAStripedItemWhereThePlayerMoved) {
  // Moving the bottom B up lines up A A A A on the bottom row.
  TurnWorld t({"v v v v", "v v v v", "v v v v", "v v v v"}, {"BCDB", "CDBC", "DBAD", "AABA"});
  // The vector points opposite to the move: a negative y sends the B up, and the A above it comes
  // down to (2, 3).
  t.At(2, 3)->SwitchDirection({0, -0.5f, 0});
  ASSERT_TRUE(t.world.rt.RunUntil([&] { return t.manager()->moveID == 1; }, 2));
  ASSERT_TRUE(t.RunTurn());
  std::vector<ItemM3*> striped;
  for (ItemM3* item : t.board->GetItems())
    if (item->currentType == ItemsTypesM3::HORIZONTAL_STRIPED) striped.push_back(item);
  ASSERT_EQ(striped.size(), 1u);
  EXPECT_EQ(striped[0]->color(), 0);
  EXPECT_EQ(striped[0]->square->row, 3);
  EXPECT_EQ(striped[0]->square->col, 2) << "the bonus stands where the A was moved to";
}

TEST(BonusPrediction, PointsTheHintAtTheSwapThatMakesTheKindAndLeavesTheColours) {
  // Only the A above the bottom B, moved down, lines up four: a striped item, and no package.
  const std::vector<std::string> colours = {"BCDB", "CDBC", "DBAD", "AABA"};
  TurnWorld t({"v v v v", "v v v v", "v v v v", "v v v v"}, colours);
  AIM3* ai = engine::GameObject::Create("MoveFinder")->AddComponent<AIM3>();
  const std::vector<ItemM3*> items = BonusItemPrediction::IsItemPredicted(ItemsTypesM3::VERTICAL_STRIPED);
  // The last two entries are the pair to swap, first the item to move and then the one it trades
  // places with. Asking for the vertical stripe is answered here by a row of four.
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(ai->TipItem(), t.At(2, 2));
  EXPECT_NEAR(ai->vDirection.y, -1, 1e-4);
  EXPECT_EQ(items[4], t.At(2, 2));
  EXPECT_EQ(items[5], t.At(2, 3));
  EXPECT_TRUE(BonusItemPrediction::IsItemPredicted(ItemsTypesM3::PACKAGE).empty());
  // The colours are compared after both predictions, the one that found a swap and the one that
  // found none, so neither may leave a trial change behind.
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) EXPECT_EQ(t.At(col, row)->color(), colours[row][col] - 'A');
}

}  // namespace
