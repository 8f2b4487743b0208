// Where the board reports to the level's goals: a destroyed item, a group of the destroy
// queue, striped and package items firing from jelly, an item landing in a line on jelly,
// and the end of a swap looking at the bottom row.
#include <gtest/gtest.h>

#include "game/match3_core/boost_animation.h"
#include "game/match3_core/destroying_pipeline_m3.h"
#include "game/match3_core/level_assets.h"
#include "game/match3_core/m3_game_scene.h"
#include "game/match3_core/target.h"
#include "target_fixture.h"

namespace {

class TargetReportsTest : public testing::Test {
 protected:
  // A board without enter points (nothing refills it), in play, with one goal.
  void Build(std::vector<std::string> rows, std::shared_ptr<TargetCounter> goal,
             std::vector<std::pair<int, int>> jelly = {}) {
    FieldData field = FieldFromRows(rows);
    for (auto [col, row] : jelly) AddLayers(field, col, row, {SquareTypesM3::JellyBlock});
    goal_ = goal;
    world_.BuildWithGoals(field, {goal});
    world_.manager->SetGameStatus(GameStateM3::Playing);
  }
  std::shared_ptr<TargetCounter> SpreadGoal() {
    return MakeGoal("JellyBlock", CollectingTypes::Spread, SetCount::FromLevel, 0, {JELLY}, "Blocks/JellyBlock");
  }
  ItemM3* Place(int col, int row, ItemsTypesM3 kind, int color = 0) {
    SquareM3* square = world_.SquareAt(col, row);
    if (ItemM3* old = square->Item()) {
      square->SetItem(nullptr);
      old->gameObject()->SetActive(false);
    }
    ItemM3* item = square->GenItem(false, kind, color, nullptr);
    square->SetItem(item);
    return item;
  }
  bool Jelly(int col, int row) const { return world_.SquareAt(col, row)->IsTypeExist(SquareTypesM3::JellyBlock); }
  int JellyCount() const {
    int n = 0;
    for (SquareM3* square : world_.board->GetSquares()) n += square->IsTypeExist(SquareTypesM3::JellyBlock);
    return n;
  }

  GoalWorld world_;
  std::shared_ptr<TargetCounter> goal_;
};

TEST_F(TargetReportsTest, ADestroyedItemIsCounted) {
  Build({"v v", "v v"},
        MakeGoal("CollectItems", CollectingTypes::Destroy, SetCount::Manually, 5, {ItemColorSprite(2)}, "Items/Item"));
  world_.Colour(0, 1, 2)->DestroyItem(true, true, nullptr, false);
  world_.Colour(1, 1, 3)->DestroyItem(true, true, nullptr, false);
  EXPECT_EQ(world_.Flights(), 1u);
  world_.LandFlights();
  EXPECT_EQ(goal_->count, 4);
}

TEST_F(TargetReportsTest, AGroupOfTheDestroyQueueReportsItsSquares) {
  AddDestroyingPipeline();
  Build({"v v v", "v v v"}, SpreadGoal(), {{0, 1}});
  world_.rt.Step();
  std::vector<engine::Object*> group{world_.ItemAt(0, 1), world_.ItemAt(1, 1)};
  DestroyingPipelineM3::THIS()->DestroyItems(group, {}, nullptr);
  world_.rt.Step(3);
  EXPECT_TRUE(Jelly(1, 1));
  EXPECT_EQ(JellyCount(), 2);
}

TEST_F(TargetReportsTest, AStripedItemFiringFromJellySpreadsItAlongItsLine) {
  Build(std::vector<std::string>(4, "v v v"), SpreadGoal(), {{1, 2}});
  Place(1, 2, ItemsTypesM3::VERTICAL_STRIPED)->DestroyItem(true, true, nullptr, false);
  world_.rt.Step(3);
  for (int row = 0; row < 4; ++row) EXPECT_TRUE(Jelly(1, row)) << row;
  EXPECT_EQ(JellyCount(), 4);
}

TEST_F(TargetReportsTest, APackageExplodingOnJellySpreadsItAround) {
  Build(std::vector<std::string>(4, "v v v v"), SpreadGoal(), {{1, 1}});
  Place(1, 1, ItemsTypesM3::PACKAGE)->DestroyItem(true, true, nullptr, false);
  world_.rt.Advance(0.6);
  for (int col = 0; col <= 2; ++col)
    for (int row = 0; row <= 2; ++row) EXPECT_TRUE(Jelly(col, row)) << col << "," << row;
  EXPECT_EQ(JellyCount(), 9);
}

TEST_F(TargetReportsTest, TheAreaBoostOnJellySpreadsItAround) {
  Build(std::vector<std::string>(4, "v v v v"), SpreadGoal(), {{1, 1}});
  world_.rt.Step();
  auto* boost = engine::GameObject::Create("area_explosion(Clone)")->AddComponent<BoostAnimation>();
  boost->square = world_.SquareAt(1, 1);
  boost->OnFinished(7);
  world_.rt.Advance(0.6);
  for (int col = 0; col <= 2; ++col)
    for (int row = 0; row <= 2; ++row) EXPECT_TRUE(Jelly(col, row)) << col << "," << row;
  EXPECT_EQ(JellyCount(), 9);
}

TEST_F(TargetReportsTest, TwoSwappedStripedItemsAreCountedThoughNotDestroyedOneByOne) {
  const std::string v = "Items/striped_v_0";
  const std::string h = "Items/striped_h_0";
  Build(std::vector<std::string>(3, "v v v"),
        MakeGoal("CollectItems", CollectingTypes::Destroy, SetCount::Manually, 5, {v, h}, "Items/Item"));
  ItemM3* first = Place(1, 1, ItemsTypesM3::VERTICAL_STRIPED);
  ItemM3* second = Place(2, 1, ItemsTypesM3::HORIZONTAL_STRIPED);
  first->Check(first, second);
  EXPECT_EQ(world_.Flights(), 2u);
  world_.LandFlights();
  EXPECT_EQ(goal_->count, 3);
}

TEST_F(TargetReportsTest, AnItemLandingInALineOnJellySpreadsItOverTheLine) {
  Build({"v v v", "v v v", "v v v"}, SpreadGoal(), {{1, 2}});
  // Destroying the middle of the bottom row lets the item above land in a line of colour 0.
  const int colours[3][3] = {{4, 3, 2}, {2, 0, 4}, {0, 1, 0}};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) world_.Colour(col, row, colours[row][col]);
  world_.ItemAt(1, 2)->DestroyItem(false, true, nullptr, false);
  world_.rt.Advance(1.5);
  EXPECT_TRUE(Jelly(0, 2));
  EXPECT_TRUE(Jelly(2, 2));
  EXPECT_FALSE(Jelly(1, 1));
}

TEST_F(TargetReportsTest, TheEndOfASwapCountsTheBottomRow) {
  // A goal whose template is the plain item: no ingredient is spawned into the board.
  Build({"v v v", "v v v"}, MakeGoal("Ingredients", CollectingTypes::ReachBottom, SetCount::Manually, 5,
                                     {ItemColorSprite(0)}, "Items/Item"));
  const int colours[2][3] = {{2, 3, 0}, {0, 0, 1}};
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col) world_.Colour(col, row, colours[row][col]);
  // Swapping the bottom right item up completes the bottom row in colour 0. Without a
  // destroy queue the line stays, so the bottom row holds three items of the goal's look.
  ItemM3* dragged = world_.ItemAt(2, 1);
  const std::vector<ItemM3*> line{world_.ItemAt(0, 1), world_.ItemAt(1, 1), world_.ItemAt(2, 0)};
  dragged->switchItem = world_.ItemAt(2, 0);
  dragged->neighborSquare = world_.SquareAt(2, 0);
  dragged->switchDirection = {0, 1, 0};
  world_.manager->StartRoutine(dragged->Switching());
  world_.rt.Advance(1);
  EXPECT_EQ(world_.Flights(), 3u);
  // They left the board; the items above came down.
  for (ItemM3* item : line) {
    EXPECT_EQ(item->square.get(), nullptr);
    EXPECT_FALSE(item->gameObject()->activeSelf());
  }
  EXPECT_NE(dragged->square.get(), nullptr);
  world_.LandFlights();
  EXPECT_EQ(goal_->count, 2);
}

}  // namespace
