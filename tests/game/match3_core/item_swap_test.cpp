#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/time/random.h"
#include "game/match3_core/destroying_pipeline_m3.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/item_wait_conditions.h"
#include "game/match3_core/m3_game_scene.h"
#include "game/match3_core/square_m3.h"
#include "tests/game/match3_core/board_fixture.h"

namespace {

// A 4 by 3 board with no refill, its items painted ('A' is colour 0), a destroy queue and
// a level of 20 moves.
class ItemSwap : public testing::Test {
 protected:
  void SetUp() override {
    engine::Random::InitState(42);
    board = world.Build(FieldFromRows({"v v v v", "v v v v", "v v v v"}));
    world.rt.Step();
    const std::vector<std::string> colours = {"ABAC", "CADB", "DCBD"};
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 4; ++col) At(col, row)->SetColor(colours[row][col] - 'A');
    AddDestroyingPipeline();
    world.manager->levelData->limitType = LIMIT::MOVES;
    world.manager->levelData->limit = 20;
  }
  ItemM3* At(int col, int row) { return board->GetSquare(col, row)->Item(); }

  BoardWorld world;
  FieldBoardM3* board = nullptr;
};

TEST_F(ItemSwap, SwapThatMakesALineDestroysItAndCountsTheMove) {
  ItemM3* dragged = At(1, 1);
  const int each = dragged->scoreForItem;
  dragged->SwitchDirection({0, -0.5f, 0});  // pointer moved up: swap with the item above
  EXPECT_EQ(At(1, 0), dragged);
  EXPECT_TRUE(world.rt.RunUntil([&] { return !At(0, 0) && !At(1, 0) && !At(2, 0); }, 3));
  EXPECT_EQ(LevelManagerM3::Score, 3 * each);
  EXPECT_EQ(world.manager->moveID, 1);
  EXPECT_EQ(world.manager->levelData->limit, 19);
  EXPECT_NE(At(3, 0), nullptr);
  // Nothing is left falling or half destroyed.
  EXPECT_FALSE(WaitWhileFall(board).KeepWaiting());
  EXPECT_FALSE(WaitWhileDestroying(board).KeepWaiting());
  EXPECT_TRUE(DestroyingPipelineM3::THIS()->pipeline.empty());
}

TEST_F(ItemSwap, SwapWithoutALineIsUndone) {
  ItemM3* dragged = At(0, 2);
  ItemM3* other = At(1, 2);
  const engine::Vector3 home = dragged->transform()->position();
  dragged->SwitchDirection({-0.5f, 0, 0});  // pointer moved right
  world.rt.Advance(1);
  EXPECT_EQ(At(0, 2), dragged);
  EXPECT_EQ(At(1, 2), other);
  EXPECT_EQ(dragged->square.get(), board->GetSquare(0, 2));
  EXPECT_NEAR(dragged->transform()->position().x, home.x, 1e-4);
  EXPECT_EQ(world.manager->moveID, 0);
  EXPECT_EQ(world.manager->levelData->limit, 20);
  EXPECT_FALSE(dragged->dragThis);
}

TEST_F(ItemSwap, ShortOrEvenDragSwapsNothing) {
  ItemM3* dragged = At(1, 1);
  dragged->SwitchDirection({0.05f, 0.05f, 0});
  dragged->SwitchDirection({0.3f, 0.3f, 0});
  world.rt.Advance(0.5);
  EXPECT_EQ(At(1, 1), dragged);
  EXPECT_EQ(world.manager->moveID, 0);
}

// An item taken off the board while it is being swapped (a growing block eats one at the
// end of a turn) ends the swap; the other item rests on its own square again.
TEST_F(ItemSwap, AnItemGoneMidSwapEndsTheSwap) {
  for (bool draggedGoes : {true, false}) {
    SCOPED_TRACE(draggedGoes ? "the dragged item goes" : "the other item goes");
    ItemM3* dragged = At(0, 2);
    ItemM3* other = At(1, 2);
    dragged->SwitchDirection({-0.5f, 0, 0});  // pointer moved right
    world.rt.Step(2);
    ItemM3* stays = draggedGoes ? other : dragged;
    engine::Destroy((draggedGoes ? dragged : other)->gameObject());
    world.rt.Advance(1);
    ASSERT_NE(stays->square, nullptr);
    const engine::Vector3 rest = InFront(stays->square->transform()->position());
    EXPECT_NEAR(stays->transform()->position().x, rest.x, 1e-3);
    EXPECT_NEAR(stays->transform()->position().y, rest.y, 1e-3);
    EXPECT_EQ(world.manager->moveID, 0);
    EXPECT_FALSE(world.manager->dragBlocked);
  }
}

}  // namespace
