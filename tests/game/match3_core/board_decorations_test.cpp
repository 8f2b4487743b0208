// The decorations a board makes of its topology: outline pieces, arrows, teleport looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/match3_core/board_decorations.h"
#include "game/match3_core/board_looks.h"
#include "tests/game/match3_core/board_fixture.h"

namespace {

// Decorations are recognised by the sprite they show, not by name or position. The direct children
// are searched, and those without a renderer are passed over.
std::vector<engine::Transform*> ChildrenShowing(SquareM3* square, std::string_view look) {
  std::vector<engine::Transform*> found;
  const auto sprite = BoardLooks::Get(std::string(look));
  for (int i = 0; i < square->gameObject()->childCount(); ++i) {
    engine::GameObject* child = square->gameObject()->GetChild(i);
    if (auto* r = child->GetComponent<engine::SpriteRenderer>(); r && r->sprite == sprite)
      found.push_back(child->transform());
  }
  return found;
}

TEST(BoardDecorations, OutlineOnEverySideFacingTheEdgeOrAHole) {
  BoardWorld world;
  FieldBoardM3* board = world.Build(FieldFromRows({"v* v*", "v #"}));
  // The corner square has the board's edge on its left and top, so 2 pieces. The other two squares
  // each have two edges and the hole beside them, so 3. The hole itself gets none.
  EXPECT_EQ(ChildrenShowing(board->GetSquare(0, 0), BoardLooks::OUTLINE_SPRITE).size(), 2u);
  EXPECT_EQ(ChildrenShowing(board->GetSquare(1, 0), BoardLooks::OUTLINE_SPRITE).size(), 3u);
  EXPECT_EQ(ChildrenShowing(board->GetSquare(0, 1), BoardLooks::OUTLINE_SPRITE).size(), 3u);
  EXPECT_TRUE(ChildrenShowing(board->GetSquare(1, 1), BoardLooks::OUTLINE_SPRITE).empty());
}

TEST(BoardDecorations, ArrowsOfAFlowOtherThanDownStandBehindTheEnterPointAndAheadOfTheChainEnd) {
  // Angles count counter-clockwise from down, the direction in which the arrow needs no turn:
  // right is 90, up 180 and left 270.
  EXPECT_FLOAT_EQ(ArrowAngle({0, -1}), 0);
  EXPECT_FLOAT_EQ(ArrowAngle({1, 0}), 90);
  EXPECT_FLOAT_EQ(ArrowAngle({0, 1}), 180);
  EXPECT_FLOAT_EQ(ArrowAngle({-1, 0}), 270);
  BoardWorld world;
  FieldBoardM3* board = world.Build(FieldFromRows({">* > >"}));
  const auto enter = ChildrenShowing(board->GetSquare(0, 0), BoardLooks::ARROW_SPRITE);
  ASSERT_EQ(enter.size(), 1u);
  // The flow goes right, so behind means a negative x: the arrow stands 2 units before the enter
  // point. At the end of the chain it stands half a unit ahead, at +0.5, and the middle square has
  // none.
  EXPECT_NEAR(enter[0]->localPosition.x, -2, 1e-4);
  EXPECT_NEAR(enter[0]->localPosition.y, 0, 1e-4);
  EXPECT_TRUE(ChildrenShowing(board->GetSquare(1, 0), BoardLooks::ARROW_SPRITE).empty());
  const auto end = ChildrenShowing(board->GetSquare(2, 0), BoardLooks::ARROW_SPRITE);
  ASSERT_EQ(end.size(), 1u);
  EXPECT_NEAR(end[0]->localPosition.x, 0.5f, 1e-4);
  // A board falling down without an ingredient goal shows none.
  BoardWorld plain;
  FieldBoardM3* down = plain.Build(FieldFromRows({"v* v*", "v v"}));
  for (SquareM3* square : down->GetSquares()) EXPECT_TRUE(ChildrenShowing(square, BoardLooks::ARROW_SPRITE).empty());
}

}  // namespace
