/*
 * Checks the match scan on boards drawn as text, without building a scene. GridFromAscii turns a
 * drawing into cells and walls, CombineScan finds lines of one colour and joins those that cross,
 * and the matcher handed to it names the bonus a group earns. The table compares each group with a
 * mask of digits laid over the same board. The remaining tests cover a scan without a matcher, a
 * scan used for several boards, and the counters of a single group.
 */
#include "game/match3_core/combine_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/game/match3_core/combine_fixture.h"

namespace {

// Every cell is compared with the first one. An empty list counts as a line, and cells[0] is not
// read then because all_of has nothing to visit.
bool SameLine(const std::vector<CellPos>& cells) {
  auto sameRow = std::all_of(cells.begin(), cells.end(), [&](CellPos p) { return p.row == cells[0].row; });
  auto sameCol = std::all_of(cells.begin(), cells.end(), [&](CellPos p) { return p.col == cells[0].col; });
  return sameRow || sameCol;
}

// Stands in for the bonus patterns: four in a line earns a striped item, five or more
// cells that are not one line a package; anything else earns nothing.
ItemsTypesM3 FixtureMatcher(const CombineGroup& group, std::vector<CellPos>& matched) {
  // A joined group lists its crossing cell twice, so an L of five cells arrives with six entries.
  // Without this step the size checks below would count six.
  std::vector<CellPos> distinct;
  for (CellPos p : group.items)
    if (std::find(distinct.begin(), distinct.end(), p) == distinct.end()) distinct.push_back(p);
  // Exactly four, so the line of six in the table earns nothing: it fails here on its size and
  // below because it is a single line.
  if (distinct.size() == 4 && SameLine(distinct)) {
    matched = distinct;
    return ItemsTypesM3::HORIZONTAL_STRIPED;
  }
  if (distinct.size() >= 5 && !SameLine(distinct)) {
    matched = distinct;
    return ItemsTypesM3::PACKAGE;
  }
  return ItemsTypesM3::NONE;
}

// A plain line still counts 1 across its direction, so three in a row is hCount 3 and vCount 1.
struct ExpectedGroup {
  int hCount;
  int vCount;
  size_t entries;  // items counted with the crossing of a merge twice
  ItemsTypesM3 kind;
};

struct ScanCase {
  const char* name;
  std::vector<std::string> board;
  // The mask has one character per cell and leaves walls out: "AA|AAB" is covered by "00000", and
  // the drawn wall row of WallAboveSplitsColumn has no row here.
  std::vector<std::string> groups;  // digit k marks the cells of the k-th final group
  std::vector<ExpectedGroup> expected;
};

std::set<std::pair<int, int>> CellsOf(const CombineGroup& group) {
  std::set<std::pair<int, int>> cells;
  for (CellPos p : group.items) cells.insert({p.col, p.row});
  return cells;
}

std::set<std::pair<int, int>> MaskCells(const std::vector<std::string>& mask, char digit) {
  std::set<std::pair<int, int>> cells;
  for (size_t row = 0; row < mask.size(); ++row)
    for (size_t col = 0; col < mask[row].size(); ++col)
      if (mask[row][col] == digit) cells.insert({static_cast<int>(col), static_cast<int>(row)});
  return cells;
}

// Most rows that expect no group hold enough items of one colour, but something cuts the run:
// "AA!AA" leaves two and two. The multicolour item ends a line, so it can be the last of three in
// "AAM" but cannot start three in "MAA". The L and T shapes expect six entries for five cells,
// three from each line.
const std::vector<ScanCase> SCAN_CASES = {
    {"RowOfThree", {"BAAAC", "CBCBD"}, {"01110", "00000"}, {{3, 1, 3, ItemsTypesM3::NONE}}},
    {"ColumnOfThree", {"AB", "AC", "AB", "CA"}, {"10", "10", "10", "00"}, {{1, 3, 3, ItemsTypesM3::NONE}}},
    {"LShape", {"A..", "A..", "AAA"}, {"100", "100", "111"}, {{3, 3, 6, ItemsTypesM3::PACKAGE}}},
    {"TShape", {"AAA", ".A.", ".A."}, {"111", "010", "010"}, {{3, 3, 6, ItemsTypesM3::PACKAGE}}},
    {"WallSplitsLine", {"AA|AAB"}, {"00000"}, {}},
    {"WallLeavesThree", {"AAA|AB"}, {"11100"}, {{3, 1, 3, ItemsTypesM3::NONE}}},
    {"WallAboveSplitsColumn", {"AB", "AC", "--", "AB", "AC"}, {"00", "00", "00", "00"}, {}},
    {"LineOfSix", {"AAAAAA"}, {"111111"}, {{6, 1, 6, ItemsTypesM3::NONE}}},
    {"FourEarnsStriped", {"BAAAA"}, {"01111"}, {{4, 1, 4, ItemsTypesM3::HORIZONTAL_STRIPED}}},
    {"FallingItemBreaksLine", {"AAaAA", "BCBCB"}, {"00000", "00000"}, {}},
    {"FallingItemBreaksColumn", {"A", "a", "A", "A"}, {"0", "0", "0", "0"}, {}},
    {"NothingJoinsAfterMulticolour", {"MAA"}, {"000"}, {}},
    {"MulticolourJoinsBefore", {"AAM"}, {"111"}, {{3, 1, 3, ItemsTypesM3::NONE}}},
    {"NotCombinableBreaksLine", {"AA!AA"}, {"00000"}, {}},
    {"TwoSeparateLines",
     {"AAAB", "CDCD", "BBBA"},
     {"1110", "0000", "2220"},
     {{3, 1, 3, ItemsTypesM3::NONE}, {3, 1, 3, ItemsTypesM3::NONE}}},
    {"EmptySquareBreaksLine", {"AA.AA"}, {"00000"}, {}},
};

class CombineScanTable : public testing::TestWithParam<ScanCase> {};

TEST_P(CombineScanTable, FindsTheDrawnGroups) {
  const ScanCase& c = GetParam();
  CombineScan scan(FixtureMatcher);
  const std::vector<CombineGroup> groups = scan.GetCombines(GridFromAscii(c.board));
  // A hard stop, because the loop indexes expected by the position of the found group.
  ASSERT_EQ(groups.size(), c.expected.size());
  for (size_t i = 0; i < groups.size(); ++i) {
    SCOPED_TRACE("group " + std::to_string(i + 1));
    // Group 0 is looked up as '1', group 1 as '2', so a case can hold up to nine groups, numbered
    // in the order the scan returns them.
    EXPECT_EQ(CellsOf(groups[i]), MaskCells(c.groups, static_cast<char>('1' + i)));
    EXPECT_EQ(groups[i].hCount, c.expected[i].hCount);
    EXPECT_EQ(groups[i].vCount, c.expected[i].vCount);
    EXPECT_EQ(groups[i].items.size(), c.expected[i].entries);
    EXPECT_EQ(groups[i].nextType, c.expected[i].kind);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CombineScanTable, testing::ValuesIn(SCAN_CASES),
                         [](const testing::TestParamInfo<ScanCase>& info) { return info.param.name; });

// The scan has no matcher here, so the two crossing lines cannot become a bonus. GetCombines then
// still returns one entry, but with no items, and GetCombinedItems leaves that entry out. Callers
// of GetCombines must therefore expect empty groups.
TEST(CombineScan, CrossingWithoutAPatternYieldsNoGroup) {
  CombineScan scan;
  std::vector<CombineGroup> allFound;
  const CombineGrid grid = GridFromAscii({"A..", "A..", "AAA"});
  const std::vector<CombineGroup> groups = scan.GetCombines(grid, allFound);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_TRUE(groups[0].items.empty());
  EXPECT_TRUE(scan.GetCombinedItems(grid).empty());
  // Both lines were still met before joining: the row first, then the column.
  ASSERT_EQ(allFound.size(), 2u);
  EXPECT_EQ(allFound[0].hCount, 3);
  EXPECT_EQ(allFound[1].vCount, 3);
}

// One scan object serves three boards in turn. The second has no match, so a group kept from the
// first would show up there, and the third must report only its own cells, columns 1 to 3.
TEST(CombineScan, ReusedScanForgetsThePreviousBoard) {
  CombineScan scan(FixtureMatcher);
  ASSERT_EQ(scan.GetCombines(GridFromAscii({"AAAB"})).size(), 1u);
  EXPECT_TRUE(scan.GetCombines(GridFromAscii({"ABAB"})).empty());
  EXPECT_EQ(scan.GetCombinedItems(GridFromAscii({"BAAA"})),
            (std::vector<std::vector<CellPos>>{{{1, 0}, {2, 0}, {3, 0}}}));
}

TEST(CombineGroup, ConvertToCombineCountsDistinctLines) {
  const CombineGrid grid = GridFromAscii({"AAA", "A..", "A.."});
  // An L of five: three columns and three rows, so the counters become the longest row and column.
  const CombineGroup l = CombineGroup::ConvertToCombine({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}, grid);
  EXPECT_EQ(l.hCount, 3);
  EXPECT_EQ(l.vCount, 3);
  EXPECT_EQ(l.items.size(), 5u);
  // Row 0 holds three of these cells and column 0 holds two, which gives 3 and 2. An empty list
  // gives 0 and does not fail.
  const CombineGroup row = CombineGroup::ConvertToCombine({{0, 0}, {1, 0}, {2, 0}, {0, 1}}, grid);
  EXPECT_EQ(row.hCount, 3);
  EXPECT_EQ(row.vCount, 2);
  EXPECT_EQ(CombineGroup::ConvertToCombine({}, grid).hCount, 0);
}

// Each item is counted by its step from the one before. Moving one column along row 2 raises
// hCount to 3 and leaves vCount at 1, and moving down column 5 does the reverse.
TEST(CombineGroup, AddingItemCountsAlongTheLineItWasBuiltOn) {
  CombineGroup row;
  for (int col = 0; col < 3; ++col) row.AddingItem({col, 2}, 1);
  EXPECT_EQ(row.hCount, 3);
  EXPECT_EQ(row.vCount, 1);
  CombineGroup column;
  for (int r = 0; r < 4; ++r) column.AddingItem({5, r}, 1);
  EXPECT_EQ(column.hCount, 1);
  EXPECT_EQ(column.vCount, 4);
  // A horizontal step onto another row restarts the horizontal run.
  row.AddingItem({3, 3}, 1);
  EXPECT_EQ(row.hCount, 1);
}

}  // namespace
