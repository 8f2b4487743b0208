// The move finder: which move of a painted board it hints, the hint a player sees after a
// while of doing nothing, and the automatic test play making the hinted move.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "game/match3_core/ai_m3.h"
#include "game/match3_core/move_patterns.h"
#include "tests/game/match3_core/turn_fixture.h"

namespace {

// A A at the top left and an A below the third square: the A moves up.
const std::vector<std::string> LINE = {"AABD", "BCAE", "CDEA", "DECB"};

struct Square {
  int col;
  int row;
};

int Id(const ItemM3* item) { return item ? item->GetInstanceID() : 0; }

void MakeKind(TurnWorld& t, Square at, ItemsTypesM3 kind) {
  ItemM3* item = t.At(at.col, at.row);
  item->SetNextType(kind);
  item->ChangeType(nullptr, true, false);
  t.world.rt.RunUntil([&] { return t.At(at.col, at.row) && t.At(at.col, at.row)->currentType == kind; }, 2);
}

HintSearch Colours() {
  HintSearch search;
  search.colours = 6;
  return search;
}

TEST(MoveFinder, HintsTheMoverOfTheFirstPatternAndOnlyMovesTheBoardTakes) {
  struct Case {
    const char* name;
    std::vector<std::string> colours;
    std::function<void(TurnWorld&)> prepare;
    std::optional<Square> tip;  // none: no move at all
    engine::Vector3 direction;
    std::size_t items;
  };
  const Case cases[] = {
      {"line", LINE, nullptr, Square{2, 1}, HINT_UP, 3},
      // A wall on the left of the square the A would move into hides the pair.
      {"walled line", LINE,
       [](TurnWorld& t) { t.board->GetSquare(2, 0)->directionRestriction.push_back(DIRECTION_LEFT); }, std::nullopt,
       {}, 0},
      {"line, mover held", LINE, [](TurnWorld& t) { t.board->GetSquare(2, 1)->canMoveOut = false; }, std::nullopt, {},
       0},
      // Above, below and to the right of (1, 1): the right one moves left.
      {"cross of three", {"BACD", "CDAE", "DAEB", "EBCD"}, nullptr, Square{2, 1}, HINT_LEFT, 3},
      // Alike on all four sides is no cross of three; it is a move all the same.
      {"cross of four", {"BACD", "AEAC", "DAEB", "EBCD"}, nullptr, Square{1, 0}, HINT_DOWN, 2},
      {"bonus pair", NO_MOVE_4X4,
       [](TurnWorld& t) {
         MakeKind(t, {1, 2}, ItemsTypesM3::PACKAGE);
         MakeKind(t, {2, 2}, ItemsTypesM3::VERTICAL_STRIPED);
       },
       Square{1, 2}, HINT_RIGHT, 2},
      {"multicolour", NO_MOVE_4X4, [](TurnWorld& t) { MakeKind(t, {3, 3}, ItemsTypesM3::MULTICOLOR); }, Square{3, 3}, HINT_UP,
       2},
      {"none", NO_MOVE_4X4, nullptr, std::nullopt, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TurnWorld t(FLOWS_4X4, c.colours);
    if (c.prepare) c.prepare(t);
    const std::optional<HintMove> move = FindHintMove(*t.board, Colours());
    EXPECT_EQ(move.has_value(), c.tip.has_value());
    if (!move || !c.tip) continue;
    EXPECT_EQ(Id(move->tipItem), Id(t.At(c.tip->col, c.tip->row)));
    EXPECT_EQ(move->vDirection, c.direction);
    EXPECT_EQ(move->items.size(), c.items);
    ItemM3* other = t.At(c.tip->col + static_cast<int>(c.direction.x), c.tip->row - static_cast<int>(c.direction.y));
    EXPECT_TRUE(SwapMakesLine(*t.board, move->tipItem, other));
  }
}

TEST(MoveFinder, InATutorialOnlyTutorialItemsAreHinted) {
  TurnWorld t(FLOWS_4X4, LINE);
  HintSearch search = Colours();
  search.tutorial = true;
  EXPECT_FALSE(FindHintMove(*t.board, search).has_value());
  for (const Square s : {Square{0, 0}, Square{1, 0}, Square{2, 1}}) t.At(s.col, s.row)->tutorialItem = true;
  const std::optional<HintMove> move = FindHintMove(*t.board, search);
  ASSERT_TRUE(move.has_value());
  EXPECT_EQ(Id(move->tipItem), Id(t.At(2, 1)));
}

bool InTip(ItemM3* item) {
  return item && item->anim && item->anim->GetCurrentAnimatorStateInfo(0).IsName("Tip");
}

AIM3* AddFinder() {
  return engine::GameObject::Create("MoveFinder")->AddComponent<AIM3>();
}

TEST(MoveFinder, AnIdlePlayerIsShownTheMoveAfterAWhileAndAgainLater) {
  TurnWorld t(FLOWS_4X4, LINE);
  AIM3* ai = AddFinder();
  ai->_debugSettings.AI = false;
  AIM3::CheckPossibleCombines();
  const std::vector<ItemM3*> hinted = {t.At(2, 1), t.At(1, 0), t.At(0, 0)};
  t.world.rt.Advance(1.5);
  for (ItemM3* item : hinted) EXPECT_FALSE(InTip(item));
  ASSERT_TRUE(t.world.rt.RunUntil([&] { return InTip(hinted[0]); }, 1.5));
  for (ItemM3* item : hinted) EXPECT_TRUE(InTip(item));
  EXPECT_EQ(Id(ai->TipItem()), Id(t.At(2, 1)));
  EXPECT_EQ(ai->vDirection, HINT_UP);
  // The hint plays once, then comes back while the player still waits.
  ASSERT_TRUE(t.world.rt.RunUntil([&] { return !InTip(hinted[0]); }, 1));
  EXPECT_TRUE(t.world.rt.RunUntil([&] { return InTip(hinted[0]); }, 3));
  EXPECT_EQ(t.manager()->moveID, 0);
}

TEST(MoveFinder, AMoveMadeBeforeTheHintPlaysDropsIt) {
  TurnWorld t(FLOWS_4X4, LINE);
  AIM3* ai = AddFinder();
  ai->_debugSettings.AI = false;
  AIM3::CheckPossibleCombines();
  ItemM3* mover = t.At(2, 1);
  ASSERT_TRUE(t.world.rt.RunUntil([&] { return ai->gotTip; }, 2));
  t.world.rt.Drag(t.ScreenOf(mover), t.ScreenOf(t.At(2, 0)));
  const bool shown = t.world.rt.RunUntil([&] { return InTip(mover); }, 1.2);
  EXPECT_FALSE(shown);
  EXPECT_EQ(t.manager()->moveID, 1);
}

TEST(MoveFinder, AutomaticPlayMakesTheHintedMoveAndNeverShufflesABoardWithout) {
  for (const bool moves : {true, false}) {
    SCOPED_TRACE(moves ? "a move" : "no move");
    TurnWorld t(FLOWS_4X4, moves ? LINE : NO_MOVE_4X4);
    AIM3* ai = AddFinder();
    ai->_debugSettings.AI = true;
    AIM3::CheckPossibleCombines();
    t.world.rt.Advance(4);
    EXPECT_EQ(t.manager()->moveID, moves ? 1 : 0);
    EXPECT_NE(t.manager()->gameStatus(), GameStateM3::RegenLevel);
  }
}

}  // namespace
