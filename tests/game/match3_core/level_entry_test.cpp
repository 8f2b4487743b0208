// Entering a level: what is reset, which goals are dropped, the switch between the map
// and the level view, and the stars the score earns.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/match3_meta/crossscene_data.h"
#include "game/match3_meta/progress_bar_script_m3.h"
#include "tests/game/match3_core/flow_fixture.h"

namespace {

// A bottom goal keeps its own count even when it is counted from the level.
std::shared_ptr<TargetCounter> CountedGoal(int left, SetCount setCount) {
  std::shared_ptr<TargetCounter> goal = Goal(left);
  goal->targetLevel.setCount = setCount;
  // The action is set on the counter and on its target record, so both agree whichever of them is
  // read.
  goal->targetLevel.collectAction = goal->collectingAction = CollectingTypes::ReachBottom;
  return goal;
}

TEST(LevelEntryTest, GoalsCountedFromAnEmptyLevelAreDropped) {
  FlowWorld world;
  // Only the first goal is both empty and counted from the level. The second still has 2 left, and
  // the third is zero by hand, which is a valid setting and must survive.
  std::vector<std::shared_ptr<TargetCounter>> goals = {
      CountedGoal(0, SetCount::FromLevel), CountedGoal(2, SetCount::FromLevel), CountedGoal(0, SetCount::Manually)};
  world.manager->levelData->TargetCounters = goals;
  world.BuildBoards(1);
  // Shared pointers compare by address, so this also proves that the kept goals are the same
  // objects in the same order.
  EXPECT_EQ(world.manager->levelData->TargetCounters,
            (std::vector<std::shared_ptr<TargetCounter>>{goals[1], goals[2]}));
}

// Plays on two boards, leaves for the map, then prepares level 6. Every value checked for a reset
// is first moved away from its starting value, since a reset that did nothing would otherwise
// pass.
TEST(LevelEntryTest, PreparingALevelResetsItAndShowsTheLevelView) {
  FlowWorld world;
  auto* camera = world.manager->gameObject()->AddComponent<engine::Camera>();
  engine::GameObject* level = engine::GameObject::Create("Level");
  engine::GameObject* map = engine::GameObject::Create("LevelsMap");
  world.manager->Level = level;
  world.manager->LevelsMap = map;
  world.manager->FieldsParent = engine::GameObject::Create("FieldsParent", level);
  engine::GameObject* barObject = engine::GameObject::Create("ProgressBar");
  auto* fill = barObject->AddComponent<engine::Image>();
  barObject->AddComponent<ProgressBarScriptM3>();
  fill->fillAmount = 0.7f;
  world.StartPlaying(2);
  LevelManagerM3::Score = 900;
  world.manager->stars = 2;
  world.manager->moveID = 14;
  world.manager->currentSubLevel = 2;
  world.manager->SetGameStatus(GameStateM3::Map);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.3f);
  EXPECT_TRUE(map->activeSelf());
  EXPECT_FALSE(level->activeSelf());
  EXPECT_TRUE(world.manager->fieldBoards.empty());
  // The counter is static and may already have been raised by other tests, so only its growth by
  // one is checked.
  const int started = CrosssceneData::passLevelCounter;
  // The level to open comes from this stored preference; currentLevel must read 6 afterwards.
  engine::Prefs::SetInt("OpenLevel", 6);
  world.manager->SetGameStatus(GameStateM3::PrepareGame);
  EXPECT_EQ(CrosssceneData::passLevelCounter, started + 1);
  EXPECT_EQ(LevelManagerM3::Score, 0);
  EXPECT_EQ(world.manager->stars, 0);
  EXPECT_EQ(world.manager->moveID, 0);
  EXPECT_EQ(world.manager->currentLevel, 6);
  EXPECT_EQ(world.manager->currentSubLevel, 1);
  EXPECT_EQ(world.manager->levelData->currentSublevelIndex, 0);
  EXPECT_TRUE(world.manager->levelLoaded);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 4);
  EXPECT_FALSE(map->activeSelf());
  EXPECT_TRUE(level->activeSelf());
  EXPECT_FLOAT_EQ(fill->fillAmount, 0);
  // Fatal on failure, because the next line reads the front of the list.
  ASSERT_EQ(world.manager->fieldBoards.size(), 1u);
  EXPECT_EQ(world.manager->fieldBoards.front()->gameObject()->parent(), world.manager->FieldsParent.get());
  world.rt.Step(1);
  EXPECT_EQ(engine::FindObjectsOfType<FieldBoardM3>().size(), 1u);  // the two old boards are gone
  const std::vector<std::string> expected = {"OnMapState@Map", "OnEnterGame@PrepareGame", "OnLevelLoaded@PrepareGame"};
  // Compares just the last three events, each written as event@state; those recorded while playing
  // began come earlier and do not matter here.
  EXPECT_EQ(std::vector<std::string>(world.record.events.end() - 3, world.record.events.end()), expected);
}

TEST(LevelEntryTest, TheMapLoadsTheLevelsDataWithoutBoards) {
  FlowWorld world;
  world.manager->SetGameStatus(GameStateM3::Map);
  // In the map state a load fills levelData only: no board is built and the level does not count
  // as loaded.
  world.manager->LoadLevel(7);
  ASSERT_NE(world.manager->levelData, nullptr);
  EXPECT_EQ(world.manager->levelData->levelNum, 7);
  EXPECT_TRUE(world.manager->fieldBoards.empty());
  EXPECT_FALSE(world.manager->levelLoaded);
}

TEST(LevelEntryTest, StarsFollowTheScoreAndNeverDrop) {
  struct Step {
    int score;
    int stars;
  };
  FlowWorld world;
  LevelData& level = *world.manager->levelData;
  level.star1 = 100;
  level.star2 = 300;
  level.star3 = 500;
  world.manager->stars = 0;
  // The steps share one world, so their order matters. A score equal to a threshold earns its star
  // (100 gives 1, 500 gives 3), while 120 after 450 would earn only one star but leaves the 2
  // already held.
  for (const Step& s : {Step{50, 0}, Step{100, 1}, Step{450, 2}, Step{120, 2}, Step{500, 3}, Step{0, 3}}) {
    LevelManagerM3::Score = s.score;
    world.manager->CheckStars();
    EXPECT_EQ(world.manager->stars, s.stars) << s.score;
  }
}

}  // namespace
