// Bad level data and missing pieces that the board survives: flows in a loop, a short
// square list, shared layers without their anchor, more layers than a kind has looks,
// layers removed while listed, items without colour, and a pool with nothing to give.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "game/match3_core/field_sequences.h"
#include "game/match3_core/icolorable_component.h"
#include "game/match3_core/item_simple.h"

namespace {

TEST(BoardGuardsTest, AFlowInALoopEndsEveryWalk) {
  BoardWorld world;
  // The four squares lead right, down, left and up again, back to the start, and the enter point
  // is part of the ring.
  const FieldData field = FieldFromRows({"> v", "^* <"});
  const FieldTopology topology(field);
  const FieldSequences sequences(topology, field);
  EXPECT_TRUE(sequences.looped());
  // The board has four squares, so a chain longer than 4 would have visited one of them twice.
  for (const auto& chain : sequences.sequences()) EXPECT_LE(chain.size(), 4u);
  FieldBoardM3* board = world.Build(field);
  EXPECT_TRUE(world.rt.LogContains("the flow of this board runs in a loop"));
  world.rt.Step(30);
  for (SquareM3* square : board->GetSquares()) EXPECT_NE(square->Item(), nullptr);
  // A path that never meets its end stops after as many steps as the board has squares.
  EXPECT_EQ(board->GetWaypoints(board->GetSquare(0, 0), nullptr, {}).size(), 5u);
}

TEST(BoardGuardsTest, AShortSquareListReadsAsHoles) {
  BoardWorld world;
  FieldData field = FieldFromRows({"v* v* v*"});
  // Three squares are stored, but three rows of three need nine. Index 8, the square at (2, 2), is
  // one of those without data.
  field.maxRows = 3;
  FieldBoardM3* board = world.Build(field);
  EXPECT_TRUE(world.rt.LogContains("3 squares for a board of 9; the rest are holes"));
  EXPECT_FALSE(board->GetSquare(0, 0)->IsNone());
  EXPECT_TRUE(board->GetSquare(2, 2)->IsNone());
  EXPECT_EQ(board->GetSquare(2, 2)->Item(), nullptr);
}

TEST(BoardGuardsTest, ASharedLayerWithoutItsAnchorAddsNothing) {
  BoardWorld world;
  FieldData field = FieldFromRows({"v* v* v*", "v v v"});
  // Builds a plain bottom layer with a big block above it that belongs to another square, the
  // anchor at the given position. The layer can only be shared if the anchor really holds it.
  auto share = [](glm::ivec2 anchor) {
    return std::vector<SquareTypeLayer>{
        {.squareType = SquareTypesM3::EmptySquare},
        {.squareType = SquareTypesM3::BigBlock, .anotherSquare = true, .originalPos = anchor}};
  };
  field.levelSquares[4].block = SquareTypesM3::BigBlock;
  // Index 4 is column 1 of the second row and index 5 is column 2. One anchor is on the board but
  // has no big block, the other lies outside it; both must leave a normal square with an item.
  field.levelSquares[4].blocks = share({0, 0});  // the anchor holds no big block
  field.levelSquares[5].block = SquareTypesM3::BigBlock;
  field.levelSquares[5].blocks = share({7, -2});  // off the board
  field.layers = 2;
  FieldBoardM3* board = world.Build(field);
  for (int col : {1, 2}) {
    SquareM3* square = board->GetSquare(col, 1);
    EXPECT_TRUE(square->subSquares.empty());
    EXPECT_TRUE(square->CanGoInto());
    EXPECT_NE(square->Item(), nullptr);
  }
}

TEST(BoardGuardsTest, LayersBeyondAKindsLooksStopAtItsLast) {
  BoardWorld world;
  FieldBoardM3* board = world.Build(FieldFromRows({"v* v*", "v v"}));
  SquareM3* square = board->GetSquare(0, 1);
  // Five solid layers and three wire layers are asked for, but the looks run out after 2 and 1, so
  // 3 layers are made. The type follows the topmost one, the wire.
  square->SetType(SquareTypesM3::SolidBlock, 5, SquareTypesM3::WireBlock, 3);
  EXPECT_EQ(square->subSquares.size(), 3u);  // two solid looks, one wire
  EXPECT_EQ(square->type, SquareTypesM3::WireBlock);
  // A kind without a look adds no layer.
  SquareM3* other = board->GetSquare(1, 1);
  other->CreateSubblock(SquareTypesM3::SolidBlock, nullptr, 1,
                        SquareTypeLayer{.squareType = SquareTypesM3::SolidBlock});
  EXPECT_TRUE(other->subSquares.empty());
  EXPECT_EQ(other->type, SquareTypesM3::EmptySquare);
}

TEST(BoardGuardsTest, ALayerRemovedWhileListedLeavesTheLayerBelowInCharge) {
  BoardWorld world;
  FieldData field = FieldFromRows({"v* v*", "v v"});
  field.levelSquares[2].block = SquareTypesM3::JellyBlock;
  // The jelly lies below and the solid block above it. The upper layer decides whether items may
  // enter, so the square is closed at first.
  field.levelSquares[2].obstacle = SquareTypesM3::SolidBlock;
  FieldBoardM3* board = world.Build(field);
  SquareM3* square = board->GetSquare(0, 1);
  ASSERT_EQ(square->subSquares.size(), 2u);
  EXPECT_FALSE(square->CanGoInto());
  // This destroys the layer's object without telling the square, whose list may still name it.
  // Type, entry and renderers must then come from the jelly that is left.
  engine::DestroyImmediate(square->subSquares.back()->gameObject());
  EXPECT_EQ(square->GetSubSquare()->type, SquareTypesM3::JellyBlock);
  EXPECT_TRUE(square->CanGoInto());
  EXPECT_EQ(square->GetSpriteRenderers().size(), 1u);
}

TEST(BoardGuardsTest, AnItemWithoutColourTakesNone) {
  BoardWorld world;
  FieldBoardM3* board = world.Build(FieldFromRows({"v* v*", "v v"}));
  ItemM3* spiral = board->GetSquare(0, 0)->GenItem(false, ItemsTypesM3::SPIRAL, -1, nullptr);
  ASSERT_NE(spiral, nullptr);
  // The spiral has no colour component, so setting a colour has nothing to act on and must neither
  // add one nor fail.
  spiral->SetColor(3);
  EXPECT_EQ(spiral->colorableComponent.get(), nullptr);
  EXPECT_GE(spiral->color(), 1000);  // an identity, never a colour
}

TEST(BoardGuardsTest, AnEnterPointWithNothingToTakeFromThePoolAsksOnce) {
  BoardWorld world;
  FieldBoardM3* board = world.Build(FieldFromRows({"v* v*", "v v"}));
  world.rt.Step(2);
  // Both lists are emptied: one describes what the pool may make, the other holds what it has
  // made. If either were left, the pool might still supply an item.
  world.pool->itemsToPool.clear();
  world.pool->pooledObjects.clear();
  SquareM3* enter = board->GetSquare(1, 0);
  enter->Item()->gameObject()->SetActive(false);
  // Cleared just before the square is emptied, so that only messages caused by the refill are
  // counted.
  world.rt.ClearLogs();
  enter->SetItem(nullptr);
  world.rt.Step(30);
  int errors = 0;
  for (const auto& line : world.rt.logs()) errors += line.text == "there is no NONE in pool ";
  // Thirty frames pass with the square empty, yet the message comes once: the enter point does not
  // ask again on each frame.
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(enter->Item(), nullptr);
}

TEST(BoardGuardsTest, WithoutAPoolNoItemIsMade) {
  BoardWorld world;
  FieldBoardM3* board = world.Build(FieldFromRows({"v"}));
  // Destroyed at once and not at the end of a frame, so the pool is already gone when the next
  // line asks for an item.
  engine::DestroyImmediate(world.pool->gameObject());
  EXPECT_EQ(board->GetSquare(0, 0)->GenItem(false, ItemsTypesM3::NONE, -1, nullptr), nullptr);
  EXPECT_TRUE(world.rt.LogContains("there is no NONE in pool "));
}

}  // namespace

namespace {

TEST(BoardGuardsTest, AHoleWithStoredLayersStaysAHole) {
  BoardWorld world;
  FieldData field = FieldFromRows({"v* v*", "# v"});
  // Index 2 is the hole at (0, 1). The stored layers would make it a blocked square, but being a
  // hole takes precedence, so it gets neither layers nor an item.
  field.levelSquares[2].blocks = {{.squareType = SquareTypesM3::EmptySquare},
                                  {.squareType = SquareTypesM3::SolidBlock}};
  field.layers = 2;
  FieldBoardM3* board = world.Build(field);
  SquareM3* hole = board->GetSquare(0, 1);
  EXPECT_TRUE(hole->IsNone());
  EXPECT_TRUE(hole->subSquares.empty());
  EXPECT_EQ(hole->Item(), nullptr);
}

TEST(BoardGuardsTest, AnItemAnimatedOnItsOwnNodeKeepsItsAnimator) {
  BoardWorld world;
  FieldBoardM3* board = world.Build(FieldFromRows({"v"}));
  world.rt.Step(2);
  SquareM3* square = board->GetSquare(0, 0);
  // The square is emptied first so that the hand-made item below is the only one on it.
  world.pool->PutBack(square->Item()->gameObject());
  square->SetItem(nullptr);
  // An item without children: its own node is the animated one.
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  bare->AddComponent<engine::Animator>();
  auto* item = bare->AddComponent<ItemSimple>();
  item->square = square;
  item->field = board;
  square->SetItem(item);
  // This is the condition the test depends on: without children, the node to animate falls back to
  // the item's own object. Cleaning up after the destruction must then leave that object's
  // animator in place.
  ASSERT_EQ(item->itemAnimTransform.get(), bare);
  item->DestroyItem(false, false, nullptr, false);
  world.rt.Step(3);
  EXPECT_NE(bare->GetComponent<engine::Animator>(), nullptr);
}

TEST(BoardGuardsTest, TwoBonusesOfThePlainKindDoNotHandTheSwapBackAndForth) {
  BoardWorld world;
  FieldBoardM3* board = world.Build(FieldFromRows({"v v"}));
  ItemM3* a = board->GetSquare(0, 0)->GenItem(false, ItemsTypesM3::PACKAGE, 1, nullptr);
  ItemM3* b = board->GetSquare(1, 0)->GenItem(false, ItemsTypesM3::VERTICAL_STRIPED, 2, nullptr);
  ASSERT_TRUE(a && b);
  // Each bonus is offered the swap with the other as its partner, in both orders. If the two kept
  // passing it to each other the calls would never return, so simply reaching the end is the
  // result being tested.
  a->Check(a, b);
  b->Check(b, a);
  SUCCEED();
}

}  // namespace
