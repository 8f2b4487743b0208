// The end-of-turn decision: win, fail, next board or the time-bomb failure, by the limit,
// the goals, the board count and the bombs; and that an outcome is decided only once.
#include <gtest/gtest.h>

#include "game/baby_home/main.h"
#include "game/baby_home/values_scene_game.h"
#include "game/match3_core/item_time_bomb.h"
#include "tests/game/match3_core/flow_fixture.h"

namespace {

// One row sets up one CheckWinLose call. The fields up to subLevel describe the level before the
// call, and the last three say what must hold after it. Board numbers count from 1, so subLevel
// must lie between 1 and boards.
struct DecisionCase {
  const char* name;
  int limit;
  int goalLeft;
  bool switchesSublevel;  // the goal never holds back the next board
  bool moveOut;           // the goal counts only when items leave the board
  bool bombAtZero;        // on the current board
  int boards;
  int subLevel;
  GameStateM3 expected;
  // Matches limit except where limit starts below zero: the row with -2 expects 0, while the rows
  // with 5 still hold 5 because deciding spends no moves.
  int limitAfter;
  int subLevelAfter;
};

// The rows fix the precedence. A used-up limit is settled first and by the goals alone: with 0
// left it wins even over a bomb at zero, with 3 left it fails even on board 1 of 3. With moves
// remaining, a bomb at zero comes before the next board, and a move-out goal at 0 moves to the
// next board or, on the last one, plays on.
const DecisionCase DECISIONS[] = {
    {"LimitUsedGoalsMetWins", 0, 0, false, false, false, 1, 1, GameStateM3::PreWinAnimations, 0, 1},
    {"LimitBelowZeroGoalsOpenFails", -2, 3, false, false, false, 1, 1, GameStateM3::PreFailed, 0, 1},
    {"LimitUsedWinsOverABombAtZero", 0, 0, false, false, true, 1, 1, GameStateM3::PreWinAnimations, 0, 1},
    {"LimitUsedFailsOnAnyBoard", 0, 3, true, false, false, 3, 1, GameStateM3::PreFailed, 0, 1},
    {"GoalsMetWithMovesLeftWins", 5, 0, false, false, false, 1, 1, GameStateM3::PreWinAnimations, 5, 1},
    {"GoalsOpenPlaysOn", 5, 3, false, false, false, 1, 1, GameStateM3::Playing, 5, 1},
    {"BoardGoalMetGoesToTheNextBoard", 5, 3, true, false, false, 3, 1, GameStateM3::ChangeSubLevel, 5, 2},
    {"BoardGoalMetOnTheMiddleBoard", 5, 3, true, false, false, 3, 2, GameStateM3::ChangeSubLevel, 5, 3},
    {"BoardGoalMetOnTheLastBoardPlaysOn", 5, 3, true, false, false, 3, 3, GameStateM3::Playing, 5, 3},
    {"BoardGoalMetOnASingleBoardPlaysOn", 5, 3, true, false, false, 1, 1, GameStateM3::Playing, 5, 1},
    {"BombAtZeroFails", 5, 3, false, false, true, 1, 1, GameStateM3::BombFailed, 5, 1},
    {"BombAtZeroFailsBeforeTheNextBoard", 5, 3, true, false, true, 3, 1, GameStateM3::BombFailed, 5, 1},
    {"MoveOutGoalHoldsTheWin", 5, 0, false, true, false, 1, 1, GameStateM3::Playing, 5, 1},
    {"MoveOutGoalMovesToTheNextBoard", 5, 0, false, true, false, 2, 1, GameStateM3::ChangeSubLevel, 5, 2},
    {"MoveOutGoalWithABombAtZeroFails", 5, 0, false, true, true, 1, 1, GameStateM3::BombFailed, 5, 1},
};

class CheckWinLoseTest : public testing::TestWithParam<DecisionCase> {};

TEST_P(CheckWinLoseTest, DecidesByLimitGoalsBoardsAndBombs) {
  const DecisionCase& c = GetParam();
  FlowWorld world;
  std::vector<FieldBoardM3*> boards = world.StartPlaying(c.boards);
  LevelManagerM3* manager = world.manager;
  manager->SetCurrentSubLevel(c.subLevel);
  manager->levelData->limit = c.limit;
  manager->levelData->TargetCounters = {Goal(c.goalLeft, c.switchesSublevel, c.moveOut)};
  // The vector counts from 0 and subLevel from 1, so board 2 of 3 is boards[1].
  FieldBoardM3* current = boards[static_cast<std::size_t>(c.subLevel - 1)];
  // This bomb takes square (1, 1) because the live one below goes to (0, 0) of the first board,
  // which is also the current board whenever subLevel is 1.
  if (c.bombAtZero) PlaceBomb(current->GetSquare(1, 1), 0);
  // A live bomb elsewhere never counts.
  PlaceBomb(boards.front()->GetSquare(0, 0), 1);
  manager->CheckWinLose();
  EXPECT_EQ(manager->gameStatus(), c.expected);
  EXPECT_EQ(manager->levelData->limit, c.limitAfter);
  EXPECT_EQ(manager->currentSubLevel, c.subLevelAfter);
  // Two counters have to move together: after a switch from board 1 to 2, currentSubLevel is 2 and
  // the index in levelData is 1.
  EXPECT_EQ(manager->levelData->currentSublevelIndex, c.subLevelAfter - 1);
}

// googletest builds the test names from this function, so names in the table must be unique and
// made of letters and digits, without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Turns, CheckWinLoseTest, testing::ValuesIn(DECISIONS),
                         [](const testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.name); });

// Like the BombAtZeroFails row, but the bomb is already marked as destroying, which takes it out
// of the check. The limit stays as StartPlaying left it and must be above zero, as an open goal
// would otherwise fail the level.
TEST(CheckWinLoseBombTest, ABombGoingOffInPlayNeverFailsTheLevel) {
  FlowWorld world;
  FieldBoardM3* board = world.StartPlaying(1).front();
  world.manager->levelData->TargetCounters = {Goal(3)};
  ItemM3* item = PlaceBomb(board->GetSquare(1, 1), 0);
  item->destroying = true;
  world.manager->CheckWinLose();
  EXPECT_EQ(world.manager->gameStatus(), GameStateM3::Playing);
}

// The states that count as decided, including the later stages of a win or a failure, so a check
// that arrives late in a sequence is covered too.
const GameStateM3 OUTCOMES[] = {GameStateM3::PreWinAnimations, GameStateM3::Win, GameStateM3::PreFailed,
                                GameStateM3::GameOver, GameStateM3::BombFailed};

// Two boards are started so that a switch to the next board is possible and would show up in
// currentSubLevel.
TEST(CheckWinLoseOnceTest, ADecidedLevelIgnoresFurtherChecksAndReentries) {
  for (GameStateM3 outcome : OUTCOMES) {
    SCOPED_TRACE(std::string(GameStateName(outcome)));
    FlowWorld world;
    std::vector<FieldBoardM3*> boards = world.StartPlaying(2);
    LevelManagerM3* manager = world.manager;
    manager->SetGameStatus(outcome);
    // Dropping the logs after the outcome was entered means that the states listed at the end can
    // only come from the repeated checks and the re-entry.
    world.rt.ClearLogs();
    // Each of these would decide another outcome.
    manager->levelData->limit = 0;
    // With no moves left, 0 open goals would win here and the 2 set next would fail.
    manager->levelData->TargetCounters = {Goal(0)};
    manager->CheckWinLose();
    manager->levelData->TargetCounters = {Goal(2)};
    manager->CheckWinLose();
    manager->levelData->limit = 4;
    // With 4 moves left, a goal that allows the next board and a bomb at zero would give the bomb
    // failure, or a board switch if the bomb were missed.
    manager->levelData->TargetCounters = {Goal(2, true)};
    PlaceBomb(boards.front()->GetSquare(0, 0), 0);
    manager->CheckWinLose();
    manager->SetGameStatus(outcome);
    EXPECT_EQ(manager->gameStatus(), outcome);
    EXPECT_EQ(manager->currentSubLevel, 1);
    EXPECT_TRUE(StatesEntered(world.rt).empty());
  }
}

// The win is entered again at both stages: PreWinAnimations while the first sequence is under way,
// and Win once it has been reached. Neither may start a second sequence or pay again.
TEST(CheckWinLoseOnceTest, AWinEnteredTwiceRunsTheSequenceOnceAndPaysOnce) {
  FlowWorld world;
  auto* hub = engine::GameObject::Create("Values_Scene_Game")->AddComponent<game::ValuesSceneGame>();
  world.StartPlaying(1);
  // The cap stays above the expected 3 lives, so it cannot hide a double payment: 2 plus one is 3,
  // and a second one would give 4, still below 5.
  world.economy->CapOfLife = 5;
  InitScriptM3::lifes = 2;
  world.RunOut(0);
  world.manager->SetGameStatus(GameStateM3::PreWinAnimations);
  world.manager->CheckWinLose();
  ASSERT_TRUE(world.rt.RunUntil([&] { return world.manager->gameStatus() == GameStateM3::Win; }, 10));
  world.manager->SetGameStatus(GameStateM3::Win);
  world.rt.Advance(1);
  EXPECT_EQ(InitScriptM3::lifes, 3);
  EXPECT_EQ(hub->CoinsTemp, 12);
  EXPECT_EQ(Shown("MenuComplete"), 1);
  int hints = 0;
  engine::VisitActiveObjects([&](const engine::GameObject& g) {
    // rfind with position 0 only matches at the start of the name, so hints with a suffix after
    // TapToSkip are counted as well.
    hints += g.name.rfind("TapToSkip", 0) == 0;
    return true;
  });
  EXPECT_EQ(hints, 1);
}

// Unlike the test above, no ValuesSceneGame is created, so entering Win has to raise its event and
// show the menu without one.
TEST(CheckWinLoseOnceTest, AWinWithoutTheHubStillCompletes) {
  FlowWorld world;
  world.StartPlaying(1);
  world.manager->SetGameStatus(GameStateM3::Win);
  EXPECT_EQ(world.record.Count("OnWin"), 1);
  EXPECT_EQ(Shown("MenuComplete"), 1);
}

// Running out with 3 goals open already fails the level, and the direct call is the second
// failure. The time advanced afterwards lets a second offer appear if one had been started.
TEST(CheckWinLoseOnceTest, TheContinueOfferOpensOnceForTwoFailures) {
  FlowWorld world;
  world.StartPlaying(1);
  world.RunOut(3);
  world.manager->SetGameStatus(GameStateM3::PreFailed);
  world.rt.Advance(4);
  EXPECT_EQ(Shown("PreFailed"), 1);
}

}  // namespace
