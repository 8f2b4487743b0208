/*
 * Runs the match finder on built boards and follows a found group through the destroy queue to the
 * score. Paint builds a field, steps the runtime so that the items exist, and then overwrites
 * their colours. The tests change walls or falling flags on that board, ask CombineManager for
 * groups, and compare the matched squares as pairs of column and row.
 */
#include "game/match3_core/combine_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/match3_core/destroying_pipeline_m3.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/m3_game_scene.h"
#include "game/match3_core/square_m3.h"
#include "tests/game/match3_core/board_fixture.h"

namespace {

// A built board whose items get the colours drawn, one letter per square ('A' is colour 0).
class CombineManagerBoard : public testing::Test {
 protected:
  FieldBoardM3* Paint(const std::vector<std::string>& colours) {
    std::vector<std::string> flows;
    for (const std::string& row : colours) {
      std::string line;
      // Only the first square of a row gets the star, so a row of four becomes "v* v v v".
      for (size_t i = 0; i < row.size(); ++i) line += i ? " v" : "v*";
      flows.push_back(line);
    }
    FieldBoardM3* board = world.Build(FieldFromRows(flows));
    // The loop below uses Item() without a null check, so every square must hold an item once this
    // step is over.
    world.rt.Step();
    for (int row = 0; row < static_cast<int>(colours.size()); ++row)
      for (int col = 0; col < static_cast<int>(colours[row].size()); ++col)
        board->GetSquare(col, row)->Item()->SetColor(colours[row][col] - 'A');
    return board;
  }

  // A set ignores the order in which the finder lists items. Each item must still sit on a square.
  static std::set<std::pair<int, int>> Squares(const Combine& combine) {
    std::set<std::pair<int, int>> cells;
    for (ItemM3* item : combine.items) cells.insert({item->square->col, item->square->row});
    return cells;
  }

  BoardWorld world;
};

TEST_F(CombineManagerBoard, GroupsAreTheItemsOfTheMatchedSquares) {
  FieldBoardM3* board = Paint({"BAAAC", "CDCDB", "DCDCA"});
  CombineManager finder;
  std::vector<Combine> all;
  const std::vector<Combine> groups = finder.GetCombines(*board, all);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(Squares(groups[0]), (std::set<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}}));
  EXPECT_EQ(groups[0].hCount, 3);
  EXPECT_EQ(groups[0].color, 0);
  EXPECT_EQ(all.size(), 1u);
}

TEST_F(CombineManagerBoard, WallAndFallingItemBreakLines) {
  FieldBoardM3* board = Paint({"AAAB", "BCBC", "CBCB"});
  // The wall on the left of column 2 cuts the three A into two and one, both too short.
  board->GetSquare(2, 0)->directionRestriction.push_back({-1, 0});
  CombineManager finder;
  EXPECT_TRUE(finder.GetCombines(*board).empty());
  // Removing the wall brings the group back, so the empty result further down is due to the
  // falling item alone.
  board->GetSquare(2, 0)->directionRestriction.clear();
  ASSERT_EQ(finder.GetCombinedItems(*board).size(), 1u);
  board->GetSquare(1, 0)->Item()->falling = true;
  EXPECT_TRUE(finder.GetCombinedItems(*board).empty());
}

TEST_F(CombineManagerBoard, FoundGroupGoesThroughTheDestroyQueueAndScores) {
  FieldBoardM3* board = Paint({"BAAAC", "CDCDB", "DCDCA"});
  DestroyingPipelineM3* queue = AddDestroyingPipeline();
  CombineManager finder;
  const std::vector<Combine> groups = finder.GetCombines(*board);
  ASSERT_EQ(groups.size(), 1u);
  std::vector<engine::Object*> items(groups[0].items.begin(), groups[0].items.end());
  // Read before the queue runs, because the items are destroyed by the time the score is compared.
  const int each = groups[0].items[0]->scoreForItem;
  bool done = false;
  queue->DestroyItems(items, {}, [&] { done = true; });
  ASSERT_TRUE(world.rt.RunUntil([&] { return done; }, 1));
  EXPECT_TRUE(world.rt.RunUntil([&] { return !board->GetSquare(1, 0)->Item() && !board->GetSquare(3, 0)->Item(); }, 2));
  EXPECT_EQ(LevelManagerM3::Score, 3 * each);
  EXPECT_NE(board->GetSquare(0, 0)->Item(), nullptr);
}

}  // namespace
