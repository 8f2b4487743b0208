/*
 * Checks the search for possible moves and the shuffle that follows when there is none. Small
 * boards are written as rows of letters, one colour a letter, and time moves only when a test
 * steps or advances the runtime. A shuffle shows as a change of game state: Playing, then
 * RegenLevel, then Playing again, so the tests wait for those states in that order. The later part
 * repeats this on the shipped levels, where holes, teleports and blocks shape the board.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/testing/test_runtime.h"
#include "game/match3_core/ai_m3.h"
#include "game/match3_core/m3_game_scene.h"
#include "game/match3_core/move_patterns.h"
#include "game/match3_core/level_manager_m3.h"
#include "tests/game/match3_core/shipped_level_groups.h"
#include "tests/game/match3_core/turn_fixture.h"

namespace {

// One move: the top-left A swapped with the B below it lines up B B B on row 0.
const std::vector<std::string> ONE_MOVE = {"ABBD", "BCDE", "CDEA", "DEAB"};

TEST(MoveFinder, FindsTheOneSwapThatMakesALineAndNoneOnABoardWithout) {
  struct Case {
    const std::vector<std::string>* colours;
    bool lockedCorner;  // the corner's item may not leave its square
    bool found;
  };
  // The third case is the second board with its one move taken away: the A in the corner may not
  // leave, so the B below cannot take its place.
  for (const Case c : {Case{&NO_MOVE_4X4, false, false}, Case{&ONE_MOVE, false, true}, Case{&ONE_MOVE, true, false}}) {
    SCOPED_TRACE(std::string((*c.colours)[0]) + (c.lockedCorner ? " locked" : ""));
    TurnWorld t(FLOWS_4X4, *c.colours);
    if (c.lockedCorner) t.board->GetSquare(0, 0)->canMoveOut = false;
    // The two squares in the top row next to the move stand for the board: the corner is one end
    // of the swap, its neighbour part of the line.
    const std::vector<std::string> before = {std::to_string(t.At(0, 0)->color()), std::to_string(t.At(1, 0)->color())};
    EXPECT_EQ(HasPossibleMove(*t.board), c.found);
    // The test leaves every colour as it was.
    EXPECT_EQ(std::to_string(t.At(0, 0)->color()), before[0]);
    EXPECT_EQ(std::to_string(t.At(1, 0)->color()), before[1]);
  }
}

TEST(Shuffle, BoardWithoutMovesIsRecolouredUntilNoLineIsLeftAndPlayGoesOn) {
  TurnWorld t(FLOWS_4X4, NO_MOVE_4X4, 3);
  LevelManagerM3* m = t.manager();
  engine::GameObject* banner = engine::GameObject::Create("NoMoreMatches");
  // The banner starts hidden, so finding it active later shows that the shuffle turned it on.
  banner->SetActive(false);
  m->NoMoreMatches = banner;
  engine::GameObject::Create("MoveFinder")->AddComponent<AIM3>();
  // The counter has to exist before the shuffle starts, or it could miss the single event expected
  // at the end.
  EventCount reloads(LevelManagerM3::OnLevelLoaded());
  AIM3::CheckPossibleCombines();
  // RegenLevel is awaited before Playing. The level is in play already, so waiting for Playing
  // alone could succeed before any shuffle began.
  ASSERT_TRUE(t.world.rt.RunUntil([&] { return m->gameStatus() == GameStateM3::RegenLevel; }, 3));
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_TRUE(m->dragBlocked);
  ASSERT_TRUE(t.world.rt.RunUntil([&] { return m->gameStatus() == GameStateM3::Playing; }, 5));
  // Scale and drag lock are read after another half second, not in the very frame in which play
  // returns.
  t.world.rt.Advance(0.5);
  // The new colours may contain neither a ready line nor a ready block of four, since either would
  // be a match nobody made.
  EXPECT_TRUE(m->CombineManager().GetCombines(*t.board).empty());
  EXPECT_FALSE(GetMarmaladeCombines(*t.board).has_value());
  EXPECT_FALSE(m->dragBlocked);
  EXPECT_EQ(reloads.count, 1);
  EXPECT_EQ(t.board->GetItems().size(), 16u);
  for (ItemM3* item : t.board->GetItems()) {
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_NEAR(item->transform()->localScale.x, ITEM_SCALE, 1e-4);
  }
}

TEST(MoveFinder, FindsTheFirstBlockOfFourOfOneColour) {
  struct Case {
    std::vector<std::string> colours;
    bool walled;  // a wall between the block's two lower squares
    int color;    // -1: none
  };
  // Letters count from A as 0, so the block of E in the middle has colour 4. The last case has the
  // same colours and differs only by the wall.
  for (const Case& c : {Case{NO_MOVE_4X4, false, -1}, Case{{"ABCD", "BEED", "CEEA", "DCAB"}, false, 4},
                        Case{{"ABCD", "BEED", "CEEA", "DCAB"}, true, -1}}) {
    SCOPED_TRACE(c.colours[1] + (c.walled ? " walled" : ""));
    TurnWorld t(FLOWS_4X4, c.colours);
    // The wall is put on one side only, on the lower right square facing left, and that alone must
    // break the block.
    if (c.walled) t.board->GetSquare(2, 2)->directionRestriction.push_back(DIRECTION_LEFT);
    const std::optional<Combine> block = GetMarmaladeCombines(*t.board);
    ASSERT_EQ(block.has_value(), c.color >= 0);
    if (!block) continue;
    EXPECT_EQ(block->color, c.color);
    // The items are expected row by row from the upper left, and the comparison depends on that
    // order.
    EXPECT_EQ(block->items, (std::vector<ItemM3*>{t.At(1, 1), t.At(2, 1), t.At(1, 2), t.At(2, 2)}));
  }
}

TEST(Shuffle, StartsWhenPlayBeginsOrATurnSettlesOnABoardWithoutMoves) {
  for (const bool byTurn : {false, true}) {
    SCOPED_TRACE(byTurn ? "turn ends" : "play starts");
    TurnWorld t(FLOWS_4X4, NO_MOVE_4X4);
    LevelManagerM3* m = t.manager();
    // Leaving play before the move finder is added keeps the start of play as a separate event,
    // which the later change to Playing triggers.
    m->SetGameStatus(GameStateM3::Tutorial);
    engine::GameObject::Create("MoveFinder")->AddComponent<AIM3>();
    t.world.rt.Step();
    if (byTurn) m->dragBlocked = true;  // the look at the start of play then finds a move under way
    m->SetGameStatus(GameStateM3::Playing);
    if (byTurn) {
      // With the drag blocked, 1.2 seconds of play pass without a shuffle. That leaves the
      // settling turn below as the cause of the one awaited.
      t.world.rt.Advance(1.2);
      ASSERT_EQ(m->gameStatus(), GameStateM3::Playing);
      m->dragBlocked = false;
      m->FindMatches();
    }
    EXPECT_TRUE(t.world.rt.RunUntil([&] { return m->gameStatus() == GameStateM3::RegenLevel; }, 2));
  }
}

TEST(Shuffle, NothingHappensOnALevelThatForbidsItOrOutsidePlay) {
  struct Case {
    bool noRegen;
    GameStateM3 state;
  };
  // Each case has one obstacle only: the first is in play on a board that forbids the shuffle, the
  // second allows it but is outside play.
  for (const Case c : {Case{true, GameStateM3::Playing}, Case{false, GameStateM3::Tutorial}}) {
    SCOPED_TRACE(c.noRegen);
    TurnWorld t(FLOWS_4X4, NO_MOVE_4X4);
    LevelManagerM3* m = t.manager();
    t.board->fieldData.noRegenLevel = c.noRegen;
    m->SetGameStatus(c.state);
    m->NoMatches();
    // The wait gives a delayed shuffle time to show itself; checking right after the call would
    // prove little.
    t.world.rt.Advance(2.5);
    EXPECT_EQ(m->gameStatus(), c.state);
    EXPECT_EQ(t.At(0, 0)->color(), 0);
    EXPECT_EQ(t.At(3, 3)->color(), 1);
  }
}

}  // namespace

namespace {

class ShippedShuffle : public testing::TestWithParam<testing::ShippedLevelGroup> {};

// Every shipped board, however its squares are laid out (holes, teleports, blocks), comes
// back to play after a shuffle.
TEST_P(ShippedShuffle, EveryShippedLevelComesBackToPlayAfterAShuffle) {
  for (int n = GetParam().first; n <= GetParam().last; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    engine::TestRuntime rt;
    // The fixed seed is set before the level opens, so the random draws begin from the same point
    // on each run.
    engine::Random::InitState(1);
    LevelManagerM3* manager = testing::OpenShippedLevel(rt, n);
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(rt.RunUntil([&] { return manager->gameStatus() == GameStateM3::Playing; }, 10));
    // The second round starts from a board that has already been shuffled, not from the one the
    // file describes.
    for (int shuffle = 0; shuffle < 2; ++shuffle) {
      // Called directly, so the shuffle is asked for whether or not the board has a move left.
      manager->NoMatches();
      ASSERT_TRUE(rt.RunUntil([&] { return manager->gameStatus() == GameStateM3::RegenLevel; }, 2));
      ASSERT_TRUE(rt.RunUntil([&] { return manager->gameStatus() == GameStateM3::Playing; }, 10));
      EXPECT_TRUE(manager->CombineManager().GetCombines(*manager->field()).empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedShuffle, testing::ValuesIn(testing::ShippedLevelGroups()),
                         testing::ShippedLevelGroupName);

}  // namespace
