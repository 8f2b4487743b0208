// The level in play as the pieces read it: the running controller's boards, level and
// blockers, and an idle scene's values before a controller runs and after it goes.
#include <gtest/gtest.h>

#include <vector>

#include "game/match3_core/game_blocker.h"
#include "game/match3_core/m3_context.h"
#include "tests/game/match3_core/board_fixture.h"

namespace {

// Turns boards into instance ids, so that lists are compared by identity and in order, and a
// failure prints readable numbers.
std::vector<int> Ids(const std::vector<FieldBoardM3*>& boards) {
  std::vector<int> ids;
  for (const FieldBoardM3* board : boards) ids.push_back(board->GetInstanceID());
  return ids;
}

// The values that callers get without a controller: no board or level, level number 1, the map
// status and nothing stopped or skipped.
void ExpectIdle() {
  EXPECT_EQ(FieldInPlay(), nullptr);
  EXPECT_TRUE(FieldBoardsInPlay().empty());
  EXPECT_EQ(LevelInPlay(), nullptr);
  EXPECT_EQ(CurrentLevelInPlay(), 1);
  EXPECT_EQ(M3Context::GetGameStatus(), GameStateM3::Map);
  EXPECT_FALSE(FallStoppedInPlay());
  EXPECT_FALSE(WinSkippedInPlay());
  EXPECT_EQ(FlightsInPlay(), nullptr);
  EXPECT_EQ(FallBlockersInPlay(), nullptr);
  EXPECT_EQ(CombinesInPlay(), nullptr);
}

TEST(M3ContextTest, ReadsTheRunningControllerAndAnIdleSceneAroundIt) {
  {
    SCOPED_TRACE("no controller yet");
    // Lives only in this block, so it is gone before BoardWorld brings its own runtime.
    engine::TestRuntime rt;
    ExpectIdle();
  }
  {
    SCOPED_TRACE("a controller with two boards, on the second sub-level");
    BoardWorld world;
    FieldBoardM3* first = world.Build(FieldFromRows({"v* v*", "v v"}));
    FieldBoardM3* second = world.Build(FieldFromRows({"v* v*", "v v"}));
    world.manager->fieldBoards = {first, second};
    // Sub-levels count from 1, so 2 selects the second entry, fieldBoards[1].
    world.manager->currentSubLevel = 2;
    world.manager->currentLevel = 7;
    world.manager->skipWin = true;
    EXPECT_EQ(FieldInPlay()->GetInstanceID(), second->GetInstanceID());
    EXPECT_EQ(Ids(FieldBoardsInPlay()), (std::vector<int>{first->GetInstanceID(), second->GetInstanceID()}));
    EXPECT_EQ(LevelInPlay(), world.manager->levelData.get());
    EXPECT_EQ(CurrentLevelInPlay(), 7);
    EXPECT_TRUE(WinSkippedInPlay());

    // The board goes without the controller's list being edited. One frame later the current field
    // is null, with no fall back to the first board, and the list of boards leaves the destroyed
    // one out.
    engine::Destroy(second->gameObject());
    world.rt.Step(1);
    EXPECT_EQ(FieldInPlay(), nullptr);
    EXPECT_EQ(Ids(FieldBoardsInPlay()), (std::vector<int>{first->GetInstanceID()}));

    // A blocker holds falls from its first frame until it goes.
    engine::GameObject* blocker = engine::GameObject::Create("blocker");
    blocker->AddComponent<GameBlocker>();
    world.rt.Step(1);
    EXPECT_TRUE(FallStoppedInPlay());
    engine::Destroy(blocker);
    world.rt.Step(1);
    EXPECT_FALSE(FallStoppedInPlay());

    // Once the controller is gone, the level 7 and skipped win set above must not linger: the same
    // idle values as at the start are expected.
    engine::Destroy(world.manager->gameObject());
    world.rt.Step(1);
    SCOPED_TRACE("the controller gone");
    ExpectIdle();
  }
}

}  // namespace
