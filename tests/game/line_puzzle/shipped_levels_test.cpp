// Every shipped level of the line puzzle, read through the manifest as the game reads it:
// the set's shape, and each level passing the validator (one solution, lines of 3 cells
// or more covering the board).
#include <gtest/gtest.h>

#include <set>

#include "engine/testing/test_runtime.h"
#include "game/line_puzzle/content_manifest_zm.h"
#include "game/line_puzzle/level_check.h"

namespace game {
namespace {

TEST(ShippedLineLevelsTest, TheSetHasTwoBundlesOfFullPacksFrom5To9Cells) {
  engine::TestRuntime rt;
  const BundleListZM bundles = LoadLinePuzzleContent();
  ASSERT_GE(bundles.size(), 2u);
  int levels = 0;
  std::set<int> sizes;
  bool holes = false, blocks = false;
  for (const auto& bundle : bundles) {
    for (const auto& pack : bundle->packInfos) {
      EXPECT_GE(pack->LevelDatas().size(), 25u) << pack->packId;
      for (const auto& level : pack->LevelDatas()) {
        ++levels;
        sizes.insert(level->Rows());
        for (const auto& row : level->Cells()) {
          holes = holes || std::count(row.begin(), row.end(), 2) > 0;
          blocks = blocks || std::count(row.begin(), row.end(), 1) > 0;
        }
      }
    }
  }
  EXPECT_GE(levels, 300);
  EXPECT_EQ(sizes, (std::set<int>{5, 6, 7, 8, 9}));
  EXPECT_TRUE(holes && blocks);
  EXPECT_FALSE(rt.LogContains("[LinePuzzle]")) << "no file was skipped";
}

TEST(ShippedLineLevelsTest, EveryLevelHasExactlyOneSolution) {
  engine::TestRuntime rt;
  for (const auto& bundle : LoadLinePuzzleContent())
    for (const auto& pack : bundle->packInfos)
      for (const auto& level : pack->LevelDatas())
        for (const std::string& problem : ValidateLevel(*level)) ADD_FAILURE() << problem;
}

TEST(ShippedLineLevelsTest, TheValidatorCountsSolutionsAndRefusesShortLines) {
  // Two straight lines on 2x4 have nowhere else to go; one snake over 3x3 has two ways.
  LevelDataZM twoWays("zm_two_ways\n{\"rows\":2,\"cols\":4,\"cells\":[[0,0,0,0],[0,0,0,0]],"
                      "\"line_coords\":[[0,0,0,1,0,2,0,3],[1,0,1,1,1,2,1,3]]}",
                      "p", 0);
  EXPECT_EQ(CountSolutions(twoWays.Cells(), {{{0, 0}, {0, 3}}, {{1, 0}, {1, 3}}}), 1);
  LevelDataZM shortLine("zm_short\n{\"rows\":1,\"cols\":4,\"cells\":[[0,0,0,0]],\"line_coords\":[[0,0,0,1],[0,2,0,3]]}", "p", 0);
  EXPECT_FALSE(ValidateLevel(shortLine).empty());
  LevelDataZM open("zm_open\n{\"rows\":3,\"cols\":3,\"cells\":[[0,0,0],[0,0,0],[0,0,0]],"
                   "\"line_coords\":[[0,0,0,1,0,2,1,2,1,1,1,0,2,0,2,1,2,2]]}",
                   "p", 0);
  EXPECT_EQ(ValidateLevel(open), std::vector<std::string>{"level 'zm_open': has more than one solution"});
}

}  // namespace
}  // namespace game
