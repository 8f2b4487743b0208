#include "game/match3_meta/limit_counter_m3.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/test_runtime.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/target_counter.h"

namespace {

struct TimerCase {
  LIMIT limit;
  int seconds;
  bool blocked;
  int left;  // after 3.5 s
  GameStateM3 state;
};

// A level with a goal still open, so only the clock can decide it.
std::shared_ptr<LevelData> OpenLevel(LIMIT limit, int value) {
  auto level = std::make_shared<LevelData>(1);
  level->limitType = limit;
  level->limit = value;
  TargetContainer collect;
  collect.name = "CollectItems";
  level->TargetCounters = {
      std::make_shared<TargetCounter>("", 5, std::vector<std::string>{}, -1, collect, false, TargetObject{})};
  return level;
}

TEST(LimitCounter, TicksATimeLimitEverySecondOnlyWhilePlayingAndStopsAtZero) {
  // The first tick a second after the counter is shown (never at once: a layout switched
  // on again must not take a second), then one a second.
  for (const TimerCase c :
       {TimerCase{LIMIT::TIME, 10, false, 7, GameStateM3::Playing}, TimerCase{LIMIT::TIME, 10, true, 7, GameStateM3::Playing},
        TimerCase{LIMIT::TIME, 2, true, 0, GameStateM3::Playing}, TimerCase{LIMIT::TIME, 2, false, 0, GameStateM3::PreFailed},
        TimerCase{LIMIT::MOVES, 10, false, 10, GameStateM3::Playing}}) {
    SCOPED_TRACE(std::to_string(c.seconds) + (c.blocked ? " blocked" : ""));
    engine::TestRuntime rt;
    auto* manager = engine::GameObject::Create("Main Camera")->AddComponent<LevelManagerM3>();
    manager->levelData = OpenLevel(c.limit, c.seconds);
    manager->SetGameStatus(GameStateM3::Playing);
    manager->dragBlocked = c.blocked;
    engine::GameObject::Create("LimitCounter")->AddComponent<LimitCounterM3>();
    rt.Advance(3.5);
    EXPECT_EQ(manager->levelData->limit, c.left);
    // A blocked input leaves the decision for later: play goes on.
    EXPECT_EQ(manager->gameStatus(), c.state);
  }
}

TEST(LimitCounter, PausedClockAndTheMapStopIt) {
  engine::TestRuntime rt;
  auto* manager = engine::GameObject::Create("Main Camera")->AddComponent<LevelManagerM3>();
  manager->levelData = OpenLevel(LIMIT::TIME, 30);
  manager->SetGameStatus(GameStateM3::Pause);
  engine::GameObject::Create("LimitCounter")->AddComponent<LimitCounterM3>();
  rt.Advance(2.5);
  EXPECT_EQ(manager->levelData->limit, 30);
  manager->SetGameStatus(GameStateM3::Playing);
  rt.Advance(1);
  EXPECT_EQ(manager->levelData->limit, 29);
  manager->SetGameStatus(GameStateM3::Map);
  rt.Advance(1.5);
  manager->SetGameStatus(GameStateM3::Playing);
  rt.Advance(2);
  EXPECT_EQ(manager->levelData->limit, 29);
}

}  // namespace
