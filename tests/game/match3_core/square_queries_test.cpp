// What a square answers: passability by its top layer, the questions about its chain
// above, its cross neighbours, and the drawing order its item slot gives an item.
#include <gtest/gtest.h>

#include "board_fixture.h"

namespace {

// One expected row for a kind: whether an item may enter and leave, and the answers to the
// obstacle questions.
struct Passability {
  SquareTypesM3 kind;
  bool in, out, obstacle, available, destroyableObstacle;
};

// In these rows a square is an obstacle exactly when nothing may leave it. The wire is the odd
// one: an item may enter but not leave, so it is an obstacle that still holds an item.
// UndestrBlock is the only kind that is not available.
const Passability PASSABILITY[] = {
    {SquareTypesM3::EmptySquare, true, true, false, true, false},
    {SquareTypesM3::SugarSquare, true, true, false, true, false},
    {SquareTypesM3::WireBlock, true, false, true, true, false},
    {SquareTypesM3::SolidBlock, false, false, true, true, true},
    {SquareTypesM3::ThrivingBlock, false, false, true, true, true},
    {SquareTypesM3::JellyBlock, true, true, false, true, false},
    {SquareTypesM3::UndestrBlock, false, false, true, false, false},
};

TEST(SquareQueriesTest, TheTopLayerDecidesWhatMayEnterAndLeave) {
  BoardWorld world;
  std::string row;
  // One plain square for each table row, side by side, so the table index is also the column. A
  // new row in the table widens the board by itself.
  for (std::size_t i = 0; i < std::size(PASSABILITY); ++i) row += "v ";
  FieldData field = FieldFromRows({row});
  // The kinds are set before the build because the first items are placed while the board is
  // built.
  for (std::size_t i = 0; i < std::size(PASSABILITY); ++i) field.levelSquares[i].block = PASSABILITY[i].kind;
  FieldBoardM3* board = world.Build(field);
  for (std::size_t i = 0; i < std::size(PASSABILITY); ++i) {
    const Passability& p = PASSABILITY[i];
    SCOPED_TRACE(std::string(EnumName(p.kind)));
    SquareM3* square = board->GetSquare(static_cast<int>(i), 0);
    EXPECT_EQ(square->type, p.kind);
    EXPECT_EQ(square->CanGoInto(), p.in);
    EXPECT_EQ(square->CanGoOut(), p.out);
    EXPECT_EQ(square->IsObstacle(), p.obstacle);
    EXPECT_EQ(square->IsFree(), !p.obstacle);
    EXPECT_EQ(square->IsAvailable(), p.available);
    EXPECT_EQ(square->IsHaveDestroybleObstacle(), p.destroyableObstacle);
    EXPECT_EQ(square->Item() != nullptr, p.in);  // the first items only go where they may enter
  }
}

TEST(SquareQueriesTest, JellyGoesUnderAWireAndDoesNotStackTwice) {
  BoardWorld world;
  FieldData field = FieldFromRows({"v v"});
  field.levelSquares[0].block = SquareTypesM3::WireBlock;
  FieldBoardM3* board = world.Build(field);
  SquareM3* square = board->GetSquare(0, 0);
  // The wire is already on top. The jelly has to slip in below it: it becomes the front of
  // subSquares, the bottom end, while type keeps naming the wire.
  square->SetType(SquareTypesM3::JellyBlock, 1, SquareTypesM3::NONE, 1);
  ASSERT_EQ(square->subSquares.size(), 2u);
  EXPECT_EQ(square->subSquares.front()->type, SquareTypesM3::JellyBlock);
  EXPECT_EQ(square->type, SquareTypesM3::WireBlock);
  // The repeated call must leave two layers, not three.
  square->SetType(SquareTypesM3::JellyBlock, 1, SquareTypesM3::NONE, 1);
  EXPECT_EQ(square->subSquares.size(), 2u);
}

TEST(SquareQueriesTest, QuestionsAboutTheChainAbove) {
  BoardWorld world;
  FieldData field = FieldFromRows({"v*", "v", "v", "v", "v"});
  // The column from top to bottom is: enter square, solid block, then three plain squares. The
  // solid one splits it, so the square right below gets other answers than the bottom one.
  field.levelSquares[1].block = SquareTypesM3::SolidBlock;
  FieldBoardM3* board = world.Build(field);
  SquareM3* enter = board->GetSquare(0, 0);
  SquareM3* underSolid = board->GetSquare(0, 2);
  SquareM3* bottom = board->GetSquare(0, 4);
  EXPECT_FALSE(enter->IsHaveSolidAbove() || enter->IsHaveItemsAbove() || enter->IsItemAbove());
  EXPECT_TRUE(bottom->IsHaveSolidAbove());
  EXPECT_TRUE(bottom->IsHaveItemsAbove());
  EXPECT_TRUE(bottom->IsItemAbove());
  // The nearest item counts, here the one in row 3, directly above.
  EXPECT_EQ(bottom->GetItemAbove(), board->GetSquare(0, 3)->Item());
  // The solid block right above ends both walks.
  EXPECT_FALSE(underSolid->IsItemAbove());
  EXPECT_EQ(underSolid->GetItemAbove(), nullptr);
  // Resting items above count; falling ones do not.
  EXPECT_TRUE(bottom->IsHaveFallingItemsAbove());
  // Row 1 is left out because the solid block holds no item to mark. With rows 0, 2 and 3 falling,
  // no resting item is left above the bottom square and the answer turns false.
  for (int row : {0, 2, 3}) board->GetSquare(0, row)->Item()->falling = true;
  EXPECT_FALSE(bottom->IsHaveFallingItemsAbove());
}

TEST(SquareQueriesTest, CrossNeighboursLeaveOutWallsAndHoles) {
  BoardWorld world;
  // The middle square flows up against the square below it: a wall; above it is a hole.
  FieldBoardM3* board = world.Build(FieldFromRows({"v # v", "> ^ <", "v v v"}));
  // Cells are written as row, then column, the reverse of GetSquare's arguments: "1,0" and "1,2"
  // are the left and right neighbours of the middle square.
  std::vector<std::string> cells;
  for (SquareM3* s : board->GetSquare(1, 1)->GetAllNeghborsCross()) cells.push_back(Cell(s));
  EXPECT_EQ(cells, (std::vector<std::string>{"1,0", "1,2"}));
  cells.clear();
  for (SquareM3* s : board->GetSquare(0, 1)->GetAllNeghborsCross()) cells.push_back(Cell(s));
  // The order is part of the expectation, and the missing left neighbour leaves no null entry
  // behind.
  EXPECT_EQ(cells, (std::vector<std::string>{"2,0", "0,0", "1,1"}));  // bottom, top, (no left), right
}

TEST(SquareQueriesTest, TheItemSlotDrawsItemsAgainstTheTopLayer) {
  BoardWorld world;
  FieldData field = FieldFromRows({"v v"});
  field.levelSquares[1].block = SquareTypesM3::WireBlock;
  FieldBoardM3* board = world.Build(field);
  SquareM3* plain = board->GetSquare(0, 0);
  ItemM3* item = plain->Item();
  // An order of 0 is raised to 1 when the item is set, whereas the 3 tried next is already high
  // enough and stays.
  item->GetSpriteRenderer()->sortingOrder = 0;
  plain->SetItem(item);
  EXPECT_EQ(item->GetSpriteRenderer()->sortingOrder, 1);
  item->GetSpriteRenderer()->sortingOrder = 3;
  plain->SetItem(item);
  EXPECT_EQ(item->GetSpriteRenderer()->sortingOrder, 3);
  // A cage is drawn above its item: it moves up by two, the item takes its old place.
  SquareM3* cage = board->GetSquare(1, 0);
  ItemM3* caged = cage->Item();
  // If the order before the build was 2, the cage now stands at 4. Setting the item again lifts
  // the cage to 6 and puts the item at 4, whatever order it had before, here 7. Each further
  // SetItem on a caged square lifts the cage once more.
  const int layerOrder = cage->GetSpriteRenderer()->sortingOrder - 2;  // raised once when the board was built
  caged->GetSpriteRenderer()->sortingOrder = layerOrder + 5;
  cage->SetItem(caged);
  EXPECT_EQ(cage->GetSpriteRenderer()->sortingOrder, layerOrder + 4);
  EXPECT_EQ(caged->GetSpriteRenderer()->sortingOrder, layerOrder + 2);
}

TEST(SquareQueriesTest, PendingKindsChangeOnlyDuringPlay) {
  BoardWorld world;
  FieldBoardM3* board = world.Build(FieldFromRows({"v v v"}));
  SquareM3* square = board->GetSquare(1, 0);
  ItemM3* item = square->Item();
  item->SetNextType(ItemsTypesM3::HORIZONTAL_STRIPED);
  // Outside play the call changes nothing, and the pending kind has to survive it: the second call
  // below relies on it without setting it again.
  item->CheckAndChangeTypes();
  EXPECT_EQ(square->Item(), item);
  world.manager->SetGameStatus(GameStateM3::Playing);
  item->CheckAndChangeTypes();
  // The square is asked again instead of the old pointer, because the change swaps in another item
  // and switches the old one off.
  EXPECT_EQ(square->Item()->currentType, ItemsTypesM3::HORIZONTAL_STRIPED);
  EXPECT_FALSE(item->gameObject()->activeSelf());
}

TEST(SquareQueriesTest, ASmoothDestroyRemovesWithoutScore) {
  BoardWorld world;
  FieldBoardM3* board = world.Build(FieldFromRows({"v v"}));
  ItemM3* item = board->GetSquare(0, 0)->Item();
  item->SmoothDestroy();
  // The removal takes time: after 0.3 seconds the square still holds the item, and after 0.7 in
  // all it is empty.
  world.rt.Advance(0.3);
  EXPECT_EQ(board->GetSquare(0, 0)->Item(), item);
  world.rt.Advance(0.4);
  EXPECT_EQ(board->GetSquare(0, 0)->Item(), nullptr);
  EXPECT_FALSE(item->gameObject()->activeSelf());
  // The score is read after the item has gone, so points given at the end of the removal would
  // show too.
  EXPECT_EQ(LevelManagerM3::Score, 0);
}

}  // namespace
