// A level of several boards: where the boards stand, the camera's flight from the right
// of the last board to the first and on to each next board, the start of play on each,
// and what a board's late report or a failure during a flight cannot do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "game/match3_core/item_time_bomb.h"
#include "tests/game/match3_core/flow_fixture.h"

namespace {

constexpr int THREE_BOARD_LEVEL = 28;

float CameraX() { return LevelManagerM3::THIS->transform()->position().x; }

TEST(SubLevelsTest, ThreeBoardsStandInARowAndTheCameraComesInFromTheRight) {
  SceneWorld world(THREE_BOARD_LEVEL);
  ASSERT_TRUE(world.RunUntilState(GameStateM3::WaitForPopup, 5));
  LevelManagerM3* manager = world.manager();
  ASSERT_EQ(manager->fieldBoards.size(), 3u);
  const float xs[] = {-0.9f, 14.1f, 29.1f};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(manager->fieldBoards[i]->transform()->position().x, xs[i], 1e-4);
    EXPECT_NEAR(manager->fieldBoards[i]->GetPosition().y, 0, 1e-4);
  }
  const engine::Vector2 last = manager->fieldBoards.back()->GetPosition();
  const engine::Vector2 first = manager->fieldBoards.front()->GetPosition();
  EXPECT_NEAR(CameraX(), last.x + 10, 1e-4);
  EXPECT_NEAR(manager->transform()->position().z, -10, 1e-4);
  // Physics steps at 10 units a second, then half a second, then the pre-play popup.
  const double flightStart = engine::Time::time();
  const float distance = std::hypot(last.x + 10 - first.x, manager->transform()->position().y - first.y);
  ASSERT_TRUE(world.rt.RunUntil([] { return MenuReferenceM3::THIS->PrePlay->activeSelf(); }, 10));
  EXPECT_NEAR(engine::Time::time() - flightStart, distance / 10 + 0.5, 0.05);
  EXPECT_NEAR(CameraX(), first.x, 1e-4);
  ASSERT_TRUE(world.RunUntilState(GameStateM3::Playing, 2));
  // Every board reported its end of clearing; the camera flew and play started once.
  const std::vector<std::string> states = StatesEntered(world.rt);
  EXPECT_EQ(std::count(states.begin(), states.end(), "WaitForPopup"), 1);
  EXPECT_EQ(Shown("PrePlay"), 1);
  EXPECT_EQ(world.record.Count("OnWaitForTutorial"), 1);
  EXPECT_EQ(world.record.Count("OnSublevelChanged"), 0);
}

TEST(SubLevelsTest, EachMetBoardFliesOnAndStartsPlayOnTheNext) {
  SceneWorld world(THREE_BOARD_LEVEL);
  ASSERT_TRUE(world.RunUntilState(GameStateM3::Playing));
  LevelManagerM3* manager = world.manager();
  manager->levelData->TargetCounters = {Goal(5, true)};
  for (int next = 2; next <= 3; ++next) {
    SCOPED_TRACE("board " + std::to_string(next));
    manager->CheckWinLose();
    EXPECT_EQ(manager->gameStatus(), GameStateM3::ChangeSubLevel);
    EXPECT_EQ(manager->currentSubLevel, next);
    EXPECT_EQ(manager->levelData->currentSublevelIndex, next - 1);
    // The same decision again while the camera moves changes nothing more.
    manager->CheckWinLose();
    EXPECT_EQ(manager->currentSubLevel, next);
    ASSERT_TRUE(world.RunUntilState(GameStateM3::Playing, 5));
    EXPECT_EQ(world.record.Count("OnSublevelChanged"), next - 1);
    EXPECT_EQ(world.record.events.back(), "OnSublevelChanged@ChangeSubLevel");
    EXPECT_NEAR(CameraX(), manager->field()->GetPosition().x, 1e-4);
  }
  manager->CheckWinLose();
  EXPECT_EQ(manager->gameStatus(), GameStateM3::Playing);
  EXPECT_EQ(manager->currentSubLevel, 3);
  EXPECT_EQ(Shown("PrePlay"), 1);
}

TEST(SubLevelsTest, ALateReportOfABoardDoesNotStartTheLevelAgain) {
  FlowWorld world;
  world.StartPlaying(3);
  world.rt.ClearLogs();
  world.manager->SetGameStatus(GameStateM3::WaitForPopup);
  world.rt.Advance(4);
  EXPECT_EQ(world.manager->gameStatus(), GameStateM3::Playing);
  EXPECT_TRUE(StatesEntered(world.rt).empty());
  EXPECT_EQ(Shown("PrePlay"), 1);
}

TEST(SubLevelsTest, WithoutTheMenusPlayBeginsWhenTheCameraLands) {
  BoardWorld world;
  world.Build(FieldFromRows({"v* v*", "v v"}));
  ASSERT_TRUE(world.rt.RunUntil([&] { return world.manager->gameStatus() == GameStateM3::WaitForPopup; }, 5));
  EXPECT_TRUE(world.rt.RunUntil([&] { return world.manager->gameStatus() == GameStateM3::Tutorial; }, 3));
}

TEST(SubLevelsTest, AFailureDuringTheFlightIsNotPlayedOver) {
  FlowWorld world;
  std::vector<FieldBoardM3*> boards = world.StartPlaying(3);
  LevelManagerM3* manager = world.manager;
  manager->levelData->TargetCounters = {Goal(5, true)};
  manager->CheckWinLose();
  ASSERT_EQ(manager->gameStatus(), GameStateM3::ChangeSubLevel);
  ASSERT_TRUE(manager->animStarted);
  PlaceBomb(boards[1]->GetSquare(0, 0), 0);
  manager->CheckWinLose();
  EXPECT_EQ(manager->gameStatus(), GameStateM3::BombFailed);
  world.rt.Advance(3);
  EXPECT_FALSE(manager->animStarted);
  EXPECT_EQ(manager->gameStatus(), GameStateM3::BombFailed);
  EXPECT_EQ(world.record.Count("OnSublevelChanged"), 0);
  EXPECT_EQ(Shown("PreFailed"), 1);
}

}  // namespace
