// The marmalade: destroyed, its pieces rise, hover, choose targets apart from each other
// (a lonely item first) and destroy them; preset targets are taken without a search;
// swapped with a striped item, the pieces turn their targets into striped items.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/match3_core/item_marmalade.h"
#include "game/match3_core/marmalade_fly.h"
#include "tests/game/match3_core/target_fixture.h"
#include "tests/game/match3_core/turn_fixture.h"

namespace {

// Column 5 holds one item with holes all round: a lonely item.
const std::vector<std::string> MARMALADE_FLOWS = {"v v v v # #", "v v v v # v", "v v v v # #", "v v v v # #"};
const std::vector<std::string> MARMALADE_NO_LINES = {"ABCD#A", "BCDE#C", "CDEA#A", "DEAB#A"};

std::vector<MarmaladeFly*> Pieces(ItemM3* marmalade) {
  std::vector<MarmaladeFly*> pieces;
  for (const auto& piece : static_cast<ItemMarmalade*>(marmalade)->marmalades) pieces.push_back(piece.get());
  return pieces;
}

TEST(Marmalade, DestroyedItsPiecesEachDestroyADifferentTargetTheLonelyItemFirst) {
  TurnWorld t(MARMALADE_FLOWS, MARMALADE_NO_LINES);
  ItemM3* marmalade = t.Make(0, 3, ItemsTypesM3::MARMALADE);
  ASSERT_EQ(marmalade->currentType, ItemsTypesM3::MARMALADE);
  const int lonelyId = t.At(5, 1)->GetInstanceID();
  const std::vector<MarmaladeFly*> pieces = Pieces(marmalade);
  ASSERT_EQ(pieces.size(), 3u);
  marmalade->DestroyItem(true, true, nullptr, false);
  const auto allAiming = [&] {
    return std::all_of(pieces.begin(), pieces.end(), [](MarmaladeFly* p) { return p->TargetItem.item; });
  };
  ASSERT_TRUE(t.world.rt.RunUntil(allAiming, 4));
  std::set<int> targets;
  for (MarmaladeFly* piece : pieces) targets.insert(piece->TargetItem.item->GetInstanceID());
  EXPECT_EQ(targets.size(), 3u) << "no two pieces share a target";
  EXPECT_TRUE(targets.count(lonelyId));
  EXPECT_TRUE(OnBoard(t, marmalade->GetInstanceID())) << "it waits on its square for its pieces";
  ASSERT_TRUE(t.world.rt.RunUntil([&] { return !marmalade->gameObject()->activeSelf(); }, 3));
  for (int id : targets) EXPECT_FALSE(OnBoard(t, id));
  EXPECT_TRUE(t.RunTurn());
  // Waiting for its pieces is no stalled destroy: the marmalade scores once.
  EXPECT_LE(LevelManagerM3::Score, 10 * 17) << "no item scores twice";
}

TEST(Marmalade, PresetTargetsAreTakenAtLaunchInListOrder) {
  TurnWorld t(MARMALADE_FLOWS, MARMALADE_NO_LINES);
  ItemM3* marmalade = t.Make(0, 3, ItemsTypesM3::MARMALADE);
  marmalade->itemForEditor = ItemForEditor{};
  marmalade->itemForEditor->TargetMarmaladePositions = {{3, 0}, {4, 0}, {2, 0}};  // (4, 0) is a hole
  ItemM3* first = t.At(3, 0);
  ItemM3* second = t.At(2, 0);
  marmalade->DestroyItem(true, true, nullptr, false);
  t.world.rt.Step(3);
  const std::vector<MarmaladeFly*> pieces = Pieces(marmalade);
  EXPECT_EQ(pieces[0]->TargetItem.item.get(), first);
  EXPECT_EQ(pieces[1]->TargetItem.item.get(), second);
  EXPECT_FALSE(pieces[2]->TargetItem) << "every preset is taken; the last piece searches";
  const int ids[] = {first->GetInstanceID(), second->GetInstanceID()};
  ASSERT_TRUE(t.world.rt.RunUntil([&] { return !marmalade->gameObject()->activeSelf(); }, 5));
  for (int id : ids) EXPECT_FALSE(OnBoard(t, id));
}

TEST(Marmalade, SwappedWithAStripedItemItsPiecesMakeStripedTargets) {
  TurnWorld t(MARMALADE_FLOWS, MARMALADE_NO_LINES);
  ItemM3* marmalade = t.Make(0, 3, ItemsTypesM3::MARMALADE);
  ItemM3* striped = t.Make(1, 3, ItemsTypesM3::VERTICAL_STRIPED);
  const std::size_t before = t.board->GetItems().size();
  t.world.rt.Drag(t.ScreenOf(marmalade), t.ScreenOf(striped));
  ASSERT_TRUE(t.world.rt.RunUntil([&] { return t.manager()->moveID == 1; }, 2));
  for (MarmaladeFly* piece : Pieces(marmalade)) EXPECT_EQ(piece->nextItemType, ItemsTypesM3::VERTICAL_STRIPED);
  ASSERT_TRUE(t.world.rt.RunUntil([&] { return !marmalade->gameObject()->activeSelf(); }, 6));
  EXPECT_TRUE(t.RunTurn());
  // The partner's column, the marmalade and three targets would leave nine; each target's
  // own column goes too.
  EXPECT_LE(t.board->GetItems().size(), before - 9);
}

TEST(Marmalade, TheLevelStartMarmaladesLeaveTheSpiralsBesideThem) {
  BoardWorld world;
  world.manager->levelData->enableMarmalade = true;
  // The middle square is the one plain item, so a marmalade is made between two spirals.
  FieldData field = FieldFromRows({"v* v* v*"});
  AddLayers(field, 0, 0, {SquareTypesM3::SpiralBlock});
  AddLayers(field, 2, 0, {SquareTypesM3::SpiralBlock});
  FieldBoardM3* board = world.Build(field);
  ASSERT_TRUE(world.rt.RunUntil([&] { return world.manager->gameStatus() == GameStateM3::WaitForPopup; }, 5));
  EXPECT_EQ(board->GetSquare(1, 0)->Item()->currentType, ItemsTypesM3::MARMALADE);
  for (int col : {0, 2}) EXPECT_EQ(board->GetSquare(col, 0)->Item()->currentType, ItemsTypesM3::SPIRAL) << col;
}

}  // namespace
