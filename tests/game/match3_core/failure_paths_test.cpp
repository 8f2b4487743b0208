// The two ways a level is about to be lost: out of moves or time with goals open, and a
// time bomb at 0. The continue offer comes after its delay with the matching panel;
// continuing grants moves, seconds or bomb turns once and plays on; giving up loses.
#include <gtest/gtest.h>

#include "game/ads_services/video_reward_targets.h"
#include "game/match3_core/item_time_bomb.h"
#include "game/match3_meta/animation_event_manager_m3.h"
#include "game/match3_meta/pre_failed_m3.h"
#include "tests/game/match3_core/flow_fixture.h"

namespace {

struct FailureCase {
  const char* name;
  LIMIT type;
  bool bomb;  // a time bomb at 0, with moves or time left
  bool giveUp;
  double offerAfter;
  int limitAfter;
  int bombTimerAfter;
  GameStateM3 stateAfter;
};

const FailureCase FAILURE_CASES[] = {
    {"OutOfMovesContinues", LIMIT::MOVES, false, false, 3, 5, 6, GameStateM3::Playing},
    {"OutOfTimeContinues", LIMIT::TIME, false, false, 3, 30, 6, GameStateM3::Playing},
    {"BombContinuesWithTheMovesLeft", LIMIT::MOVES, true, false, 0.3, 7, 5, GameStateM3::Playing},
    {"OutOfMovesGivesUp", LIMIT::MOVES, false, true, 3, 0, 1, GameStateM3::GameOver},
    {"BombGivesUp", LIMIT::MOVES, true, true, 0.3, 0, 0, GameStateM3::GameOver},
};

class FailurePathTest : public testing::TestWithParam<FailureCase> {};

TEST_P(FailurePathTest, TheOfferComesAfterItsDelayAndIsAnsweredOnce) {
  const FailureCase& c = GetParam();
  FlowWorld world;
  FieldBoardM3* board = world.StartPlaying(1).front();
  LevelData& level = *world.manager->levelData;
  level.limitType = c.type;
  level.limit = c.bomb ? 7 : 0;
  level.TargetCounters = {Goal(3)};
  ItemTimeBomb* bomb = PlaceBomb(board->GetSquare(1, 0), c.bomb ? 0 : 1);
  world.manager->CheckWinLose();
  ASSERT_EQ(world.manager->gameStatus(), c.bomb ? GameStateM3::BombFailed : GameStateM3::PreFailed);
  engine::GameObject* offer = world.menus->PreFailed.get();
  world.rt.Advance(c.offerAfter - 0.05);
  EXPECT_FALSE(offer->activeSelf());
  world.rt.Advance(0.1);
  ASSERT_TRUE(offer->activeSelf());
  auto* answers = offer->GetComponent<PreFailedM3>();
  EXPECT_EQ(answers->IsFail(), !c.bomb);
  EXPECT_EQ(answers->objects[1]->activeSelf(), c.bomb);
  EXPECT_EQ(Shown("FailedWord"), c.bomb ? 0 : 1);
  auto* popup = offer->GetComponent<AnimationEventManagerM3>();
  for (int press = 0; press < 2; ++press) {
    if (c.giveUp) {
      popup->GiveUp();
    } else {
      popup->GoOnFailed();
    }
  }
  // The answer takes effect once the banner has played out.
  world.rt.Advance(AnimationEventManagerM3::OPEN_SECONDS + 0.1);
  if (c.bomb && c.giveUp) {
    // The spent bomb bursts first; the level is lost when it has.
    EXPECT_EQ(world.manager->gameStatus(), GameStateM3::BombFailed);
    EXPECT_TRUE(world.rt.RunUntil([&] { return world.manager->gameStatus() == GameStateM3::GameOver; }, 4));
  }
  EXPECT_EQ(world.manager->gameStatus(), c.stateAfter);
  EXPECT_EQ(level.limit, c.limitAfter);
  EXPECT_EQ(bomb->timer, c.bombTimerAfter);
  EXPECT_FALSE(offer->activeSelf());
  EXPECT_EQ(Shown("MenuFailed"), c.giveUp ? 1 : 0);
  EXPECT_EQ(world.record.Count("OnLose"), c.giveUp ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Failures, FailurePathTest, testing::ValuesIn(FAILURE_CASES),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(FailurePathTest, AWatchedVideoContinuesOnlyAnOpenOffer) {
  FlowWorld world;
  world.StartPlaying(1);
  LevelData& level = *world.manager->levelData;
  level.limit = 0;
  level.TargetCounters = {Goal(3)};
  world.manager->CheckWinLose();
  world.rt.Advance(3.1);
  auto* menus = engine::FindObjectOfType<game::Match3MenusRewardTarget>();
  ASSERT_NE(menus, nullptr);
  menus->GoOnFailed();
  world.rt.Advance(AnimationEventManagerM3::OPEN_SECONDS + 0.1);
  EXPECT_EQ(world.manager->gameStatus(), GameStateM3::Playing);
  EXPECT_EQ(level.limit, 5);
  // A second reward arriving for the answered offer grants nothing.
  menus->GoOnFailed();
  EXPECT_EQ(level.limit, 5);
}

TEST(FailurePathTest, NoOfferOnceThePlayHasMovedOn) {
  FlowWorld world;
  world.StartPlaying(1);
  world.RunOut(3);
  world.rt.Advance(2);
  world.manager->levelData->limit = 5;
  world.manager->SetGameStatus(GameStateM3::Playing);
  world.rt.Advance(2);
  EXPECT_EQ(Shown("PreFailed"), 0);
  EXPECT_EQ(world.manager->gameStatus(), GameStateM3::Playing);
}

TEST(FailurePathTest, ClosingTheFailedMenuGoesBackToTheMapWithoutBoards) {
  FlowWorld world;
  world.StartPlaying(2);
  world.manager->SetGameStatus(GameStateM3::GameOver);
  world.menus->MenuFailed->GetComponent<AnimationEventManagerM3>()->CloseMenu();
  EXPECT_EQ(world.manager->gameStatus(), GameStateM3::Map);
  EXPECT_TRUE(world.manager->fieldBoards.empty());
  EXPECT_EQ(world.record.Count("OnMapState"), 1);
  world.rt.Step(1);
  EXPECT_TRUE(engine::FindObjectsOfType<FieldBoardM3>().empty());
}

}  // namespace
