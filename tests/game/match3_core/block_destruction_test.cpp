/*
 * Builds boards of three by three with layered blocks and checks how hits remove layers, how sugar
 * clears, how thriving blocks spread and how a spiral passes a hit on. Each test fills a
 * FieldData, adds layers, lets GoalWorld build the board, and then hits squares or raises the end
 * of a turn. Results are read from the layers left, the square types and the items. Simulated time
 * matters: a flight, a pass number or a pause can make the same hit count or be ignored, so the
 * steps between hits must keep their order.
 */
#include <gtest/gtest.h>

#include "game/match3_core/board_looks.h"
#include "game/match3_core/level_assets.h"
#include "tests/game/match3_core/target_fixture.h"

namespace {

// Three columns of three, falling down.
FieldData Board3x3() { return FieldFromRows({"v* v* v*", "v v v", "v v v"}); }

// Counts the entries that still refer to a layer. The size of the list would also count entries
// whose layer is gone.
std::size_t Layers(const SquareM3* square) {
  std::size_t n = 0;
  for (const auto& layer : square->subSquares) n += static_cast<bool>(layer);
  return n;
}

TEST(BlockDestruction, TwoLayersNeedTwoHitsAndAHitDuringTheFlightIsIgnored) {
  GoalWorld world;
  FieldData field = Board3x3();
  AddLayers(field, 0, 1, {SquareTypesM3::SolidBlock, SquareTypesM3::SolidBlock});
  world.BuildWithGoals(field, {});
  SquareM3* block = world.SquareAt(0, 1);
  ASSERT_EQ(Layers(block), 2u);
  // A hit on the open neighbour reaches the block beside it.
  world.SquareAt(1, 1)->DestroyBlock(false);
  world.rt.Step();
  EXPECT_EQ(Layers(block), 1u);
  EXPECT_EQ(block->type, SquareTypesM3::SolidBlock);
  block->DestroyBlock(false);
  world.rt.Step();
  EXPECT_EQ(Layers(block), 1u) << "the first layer's flight is still under way";
  // Once the flight has landed the block accepts hits again, so the next one takes the second
  // layer and leaves an open, empty square.
  world.LandFlights();
  block->DestroyBlock(false);
  world.rt.Step();
  EXPECT_EQ(Layers(block), 0u);
  EXPECT_EQ(block->type, SquareTypesM3::EmptySquare);
  EXPECT_TRUE(block->CanGoInto());
}

TEST(BlockDestruction, HitsOfOnePassCountOnceAndJellyStays) {
  GoalWorld world;
  FieldData field = Board3x3();
  AddLayers(field, 0, 0, {SquareTypesM3::SolidBlock, SquareTypesM3::SolidBlock});
  AddLayers(field, 2, 2, {SquareTypesM3::JellyBlock});
  // Goal blocks fly to their goal instead, so the block's own flight does not guard it.
  world.BuildWithGoals(field, {MakeGoal("SolidBlock", CollectingTypes::Destroy, SetCount::FromLevel, 0,
                                        {BlockLookSprites(SquareTypesM3::SolidBlock)[0]}, "Blocks/SolidBlock")});
  SquareM3* block = world.SquareAt(0, 0);
  // The pass number is fixed so that the hits from both neighbours belong to one pass. The second
  // is dropped, and the block goes from 2 layers to 1, not to 0.
  world.manager->destLoopIterations = 1;
  world.SquareAt(1, 0)->DestroyBlock(false);
  world.SquareAt(0, 1)->DestroyBlock(false);
  EXPECT_EQ(Layers(block), 1u);
  world.rt.Advance(0.3);
  world.SquareAt(1, 0)->DestroyBlock(false);
  EXPECT_EQ(Layers(block), 0u);
  SquareM3* jelly = world.SquareAt(2, 2);
  jelly->DestroyBlock(false);
  world.rt.Step();
  EXPECT_TRUE(jelly->IsTypeExist(SquareTypesM3::JellyBlock));
}

TEST(BlockDestruction, SugarIsClearedByItsCheckAfterAHit) {
  GoalWorld world;
  FieldData field = Board3x3();
  AddLayers(field, 0, 2, {SquareTypesM3::SugarSquare});
  // This second sugar square is never hit. It makes the level's count 2 and shows that the check
  // clears only the square that was hit.
  AddLayers(field, 1, 2, {SquareTypesM3::SugarSquare});
  auto goal = MakeGoal("SugarSquare", CollectingTypes::Clear, SetCount::FromLevel, 0,
                       {BlockLookSprites(SquareTypesM3::SugarSquare)[0]}, "Blocks/SugarSquare");
  world.BuildWithGoals(field, {goal});
  ASSERT_EQ(goal->count, 2);
  SquareM3* sugar = world.SquareAt(0, 2);
  sugar->DestroyBlock(false);
  world.rt.Step();
  EXPECT_EQ(Layers(sugar), 1u) << "a hit alone never removes sugar";
  // The hit only prepares the removal. The check that carries it out comes within this time, and
  // the goal drops from 2 to 1 once the flights have landed.
  world.rt.Advance(1.6);
  EXPECT_EQ(Layers(sugar), 0u);
  world.LandFlights();
  EXPECT_EQ(goal->GetCount(false), 1);
  EXPECT_EQ(Layers(world.SquareAt(1, 2)), 1u);
}

}  // namespace

namespace {

TEST(ThrivingBlock, GrowsOntoThePlainNeighbourOncePerMoveAndNotRightAfterGrowingOrLosingABlock) {
  GoalWorld world;
  FieldData field = Board3x3();
  AddLayers(field, 1, 1, {SquareTypesM3::ThrivingBlock});
  world.BuildWithGoals(field, {});
  LevelManagerM3* m = world.manager;
  // The move number is set before the event because growth is checked once per move, and the frame
  // afterwards lets the growth take place.
  const auto turnEnd = [&](int move) {
    m->moveID = move;
    LevelManagerM3::OnTurnEnd().Raise();
    world.rt.Step();
  };
  m->thrivingBlockDestroyed = false;
  turnEnd(1);
  // The bottom neighbour comes first; its item is eaten.
  SquareM3* below = world.SquareAt(1, 2);
  EXPECT_TRUE(below->IsTypeExist(SquareTypesM3::ThrivingBlock));
  EXPECT_EQ(below->Item(), nullptr);
  const auto thriving = [&] {
    int n = 0;
    for (SquareM3* s : world.board->GetSquares()) n += s->IsTypeExist(SquareTypesM3::ThrivingBlock);
    return n;
  };
  EXPECT_EQ(thriving(), 2);
  // The block that grew is broken at once; the pause after a growth still ends.
  below->DestroyBlock(false);
  world.rt.Step();
  EXPECT_EQ(thriving(), 1);
  EXPECT_TRUE(m->thrivingBlockDestroyed);
  // Breaking the block has raised this flag, which would itself forbid growth. It is lowered so
  // that only the pause after the last growth can hold the next one back.
  m->thrivingBlockDestroyed = false;
  turnEnd(2);
  EXPECT_EQ(thriving(), 1) << "no growth within a second of the last";
  world.rt.Advance(1.1);
  m->thrivingBlockDestroyed = true;
  turnEnd(3);
  EXPECT_EQ(thriving(), 1) << "no growth after a turn that removed a thriving block";
  m->thrivingBlockDestroyed = false;
  // Move 3 has already had its check, the one refused because of the flag. Lowering the flag does
  // not earn that move another try; only move 4 grows again.
  turnEnd(3);
  EXPECT_EQ(thriving(), 1) << "one growth check per move";
  turnEnd(4);
  EXPECT_EQ(thriving(), 2);
}

TEST(BlockDestruction, AHitBesideASpiralDestroysItAndItsOwnEndHitsNothingMore) {
  GoalWorld world;
  FieldData field = Board3x3();
  AddLayers(field, 1, 1, {SquareTypesM3::SpiralBlock});
  AddLayers(field, 2, 1, {SquareTypesM3::SolidBlock, SquareTypesM3::SolidBlock});
  // A goal block takes no flight, so nothing else keeps a second hit from it.
  world.BuildWithGoals(field, {MakeGoal("SolidBlock", CollectingTypes::Destroy, SetCount::FromLevel, 0,
                                        {BlockLookSprites(SquareTypesM3::SolidBlock)[0]}, "Blocks/SolidBlock")});
  // The spiral layer of the level data ends up as an item standing on the square, so the test
  // follows the item and not a layer.
  ItemM3* spiral = world.SquareAt(1, 1)->Item();
  ASSERT_TRUE(spiral && spiral->currentType == ItemsTypesM3::SPIRAL);
  EXPECT_FALSE(spiral->Combinable);
  world.SquareAt(0, 1)->DestroyBlock(false);
  world.rt.Advance(0.5);
  EXPECT_FALSE(spiral->gameObject()->activeSelf()) << "destroyed and back in the pool";
  // The hit goes from (0, 1) to the spiral and from its square to the solid block, which drops
  // from 2 layers to 1. A second hit from the spiral's own end would leave 0.
  EXPECT_EQ(Layers(world.SquareAt(2, 1)), 1u) << "the spiral's square passed the hit on once";
}

}  // namespace
