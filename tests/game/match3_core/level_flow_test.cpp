// The level's road through the game's scene: from the scene's start to a won or a lost
// level, the states entered, the events raised and the popups shown, and what closing
// the last popup does; the restart marker across a reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/transform.h"
#include "game/match3_core/restart_level.h"
#include "game/match3_core/win_reward.h"
#include "game/match3_meta/crossscene_data.h"
#include "game/match3_meta/animation_event_manager_m3.h"
#include "game/match3_meta/pre_failed_m3.h"
#include "tests/game/match3_core/flow_fixture.h"

namespace {

// One row of the table test. The three lists are compared whole and in order, so an extra, missing
// or repeated entry fails the row.
struct FlowCase {
  const char* name;
  // Decides whether the forced goal is Goal(0) or Goal(4), and is also the value expected in
  // CrosssceneData::win afterwards.
  bool goalsMet;  // when the limit runs out
  // What the player answers once the level is decided.
  std::function<void(SceneWorld&)> answer;
  std::vector<std::string> states;
  // Each entry joins an event's name and a state's name with "@", so an event raised in the wrong
  // state fails as well.
  std::vector<std::string> events;
  std::vector<std::string> popups;
};

// Loses the level the way a player does: refuses the offer in PreFailed, then closes the failed
// menu. A failed ASSERT leaves only this helper, so the calling test still runs its comparisons.
void GiveUp(SceneWorld& world) {
  ASSERT_TRUE(world.rt.RunUntil([] { return MenuReferenceM3::THIS->PreFailed->activeSelf(); }, 5));
  MenuReferenceM3::THIS->PreFailed->GetComponent<AnimationEventManagerM3>()->GiveUp();
  ASSERT_TRUE(world.RunUntilState(GameStateM3::GameOver, 1));
  // The test compares straight after this call without another wait, so the second Map state and
  // its event must already be there when CloseMenu returns.
  MenuReferenceM3::THIS->MenuFailed->GetComponent<AnimationEventManagerM3>()->CloseMenu();
}

// The road both rows share up to play. These lists must stay above FLOW_CASES, because globals in
// one file are initialised in the order they are defined.
const std::vector<std::string> START_STATES = {"Map", "PrepareGame", "WaitForPopup", "Tutorial", "Playing"};
const std::vector<std::string> START_EVENTS = {"OnMapState@Map", "OnEnterGame@PrepareGame",
                                               "OnLevelLoaded@PrepareGame", "OnWaitForTutorial@Tutorial"};

// Takes the start by value, so the shared list stays as it was: 5 start states and the 2 of a win
// give 7.
std::vector<std::string> Then(std::vector<std::string> start, const std::vector<std::string>& more) {
  start.insert(start.end(), more.begin(), more.end());
  return start;
}

const FlowCase FLOW_CASES[] = {
    {"ToWin", true, [](SceneWorld& world) { ASSERT_TRUE(world.RunUntilState(GameStateM3::Win, 10)); },
     Then(START_STATES, {"PreWinAnimations", "Win"}),
     Then(START_EVENTS, {"OnMenuComplete@Win", "OnWin@Win"}),
     // The reward popup is switched on and off once as the scene starts, then shows the win's gems.
     {"Reward", "PrePlay", "CompleteWord", "PreCompleteBanner", "MenuComplete", "Reward"}},
    {"ToGameOverAndTheMap", false, GiveUp, Then(START_STATES, {"PreFailed", "GameOver", "Map"}),
     Then(START_EVENTS, {"OnLose@GameOver", "OnMapState@Map"}),
     {"Reward", "PrePlay", "FailedWord", "PreFailed", "MenuFailed"}},
};

// The plain TESTs below use the same suite name without clashing, since the parameterised ones are
// registered with the prefix "Level/".
class LevelFlowTest : public testing::TestWithParam<FlowCase> {};

TEST_P(LevelFlowTest, StatesEventsAndPopupsInOrder) {
  const FlowCase& c = GetParam();
  SceneWorld world(2);
  ASSERT_TRUE(world.RunUntilState(GameStateM3::Playing));
  LevelManagerM3* manager = world.manager();
  // Goals and limit are forced only once play has begun, so the start of the level runs untouched.
  // With the limit at 0, CheckWinLose decides at once and no move has to be made.
  manager->levelData->TargetCounters = {Goal(c.goalsMet ? 0 : 4)};
  manager->levelData->limit = 0;
  manager->CheckWinLose();
  c.answer(world);
  EXPECT_EQ(StatesEntered(world.rt), c.states);
  EXPECT_EQ(world.record.events, c.events);
  EXPECT_EQ(MenuReferenceM3::THIS->shown, c.popups);
  EXPECT_EQ(CrosssceneData::win, c.goalsMet);
}

// The row's name becomes the end of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Level, LevelFlowTest, testing::ValuesIn(FLOW_CASES),
                         [](const testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

TEST(LevelFlowTest, AWinPaysItsGemsAndClosingTheCompleteMenuPlaysTheNextLevel) {
  SceneWorld world(2);
  ASSERT_TRUE(world.RunUntilState(GameStateM3::Playing));
  // Read before the win, so that the check below measures what the win added and not the total.
  const int gems = InitScriptM3::Gems;
  world.manager()->levelData->TargetCounters = {Goal(0)};
  world.manager()->levelData->limit = 0;
  world.manager()->CheckWinLose();
  ASSERT_TRUE(world.RunUntilState(GameStateM3::Win, 10));
  // The won level's gems, from the reward asset.
  ASSERT_GT(LoadWinRewardAmount(), 0);
  // The reward was checked to be above 0 first; with a reward of 0 this would hold even if nothing
  // were paid.
  EXPECT_EQ(InitScriptM3::Gems, gems + LoadWinRewardAmount());
  // Closing the menu brings in another manager. Its id is kept as a number, which can still be
  // compared once the old object is gone.
  const int wonId = world.manager()->GetInstanceID();
  MenuReferenceM3::THIS->MenuComplete->GetComponent<AnimationEventManagerM3>()->CloseMenu();
  // Level 2 was won, so 3 is expected in the prefs as soon as the menu closes, before the wait for
  // the new manager.
  EXPECT_EQ(engine::Prefs::GetInt("OpenLevel"), 3);
  ASSERT_TRUE(world.rt.RunUntil([&] { return world.manager() && world.manager()->GetInstanceID() != wonId; }, 2));
  ASSERT_TRUE(world.RunUntilState(GameStateM3::Playing));
  EXPECT_EQ(world.manager()->currentLevel, 3);
}

TEST(LevelFlowTest, TheRestartMarkerStartsTheLevelAgainAfterTheReload) {
  SceneWorld world(4, 3);
  ASSERT_TRUE(world.RunUntilState(GameStateM3::Playing));
  EXPECT_EQ(InitScriptM3::lifes, 3);  // the scene's own start spends none
  LevelManagerM3* before = world.manager();
  const int beforeId = before->GetInstanceID();
  // The first start also entered PrepareGame. Without clearing here, the count of 1 and the
  // "restart" log below would not speak for the restart alone.
  world.rt.ClearLogs();
  before->RestartLevel();
  // The old manager is still in Playing, so waiting for that state alone could end at once on the
  // old level. The new id must come first; the manager may be null in between.
  ASSERT_TRUE(world.rt.RunUntil([&] { return world.manager() && world.manager()->GetInstanceID() != beforeId; }, 2));
  ASSERT_TRUE(world.RunUntilState(GameStateM3::Playing));
  EXPECT_TRUE(world.rt.LogContains("restart"));
  EXPECT_EQ(world.manager()->currentLevel, 4);
  // The restart costs one life: 3 before, 2 after.
  EXPECT_EQ(InitScriptM3::lifes, 2);
  // The marker pressed Play once; the scene's own start stood back.
  const std::vector<std::string> states = StatesEntered(world.rt);
  // A count of 2 would mean that the marker and the scene's own start had both begun the level.
  EXPECT_EQ(std::count(states.begin(), states.end(), "PrepareGame"), 1);
  // The marker must be gone once the level runs, or it could outlast the restart it was made for.
  EXPECT_EQ(world.rt.Find("RestartLevel"), nullptr);
}

TEST(LevelFlowTest, ARestartInsideTheAppKeepsTheHubsScene) {
  engine::TestRuntime rt;
  constexpr int HUB_INDEX = 0;
  // The hub holds one named object, which serves below as the sign that its scene was not
  // unloaded.
  engine::SceneManager::RegisterScene(HUB_INDEX, "Hub",
                                      [](engine::Scene&) { engine::GameObject::Create("Values_Scene_Game"); });
  engine::SceneManager::RegisterScene(M3_GAME_BUILD_INDEX, "M3_Game", BuildM3GameScene);
  engine::Prefs::SetInt("OpenLevel", 4);
  engine::Prefs::SetInt("Lauched", 1);
  engine::Prefs::SetInt("Lifes", 3);
  rt.LoadScene(HUB_INDEX);
  // Additive loading leaves the hub loaded and active beneath the game, which is the situation the
  // restart has to preserve.
  engine::SceneManager::LoadScene(M3_GAME_BUILD_INDEX, engine::LoadSceneMode::Additive);
  ASSERT_TRUE(rt.RunUntil([] { return LevelManagerM3::GetGameStatus() == GameStateM3::Playing; }, 15));
  LevelManagerM3* before = LevelManagerM3::THIS.get();
  const int beforeId = before->GetInstanceID();
  before->RestartLevel();
  ASSERT_TRUE(
      rt.RunUntil([&] { return LevelManagerM3::THIS && LevelManagerM3::THIS->GetInstanceID() != beforeId; }, 2));
  ASSERT_TRUE(rt.RunUntil([] { return LevelManagerM3::GetGameStatus() == GameStateM3::Playing; }, 15));
  // Had the restart replaced all scenes, this object would be gone and the active scene would no
  // longer be "Hub".
  EXPECT_NE(rt.Find("Values_Scene_Game"), nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Hub");
  EXPECT_EQ(LevelManagerM3::THIS->currentLevel, 4);
  EXPECT_EQ(InitScriptM3::lifes, 2);
}

TEST(LevelFlowTest, ARestartWithoutLivesAsksForTheLifeShop) {
  SceneWorld world(4);
  ASSERT_TRUE(world.RunUntilState(GameStateM3::Playing));
  LevelManagerM3* before = world.manager();
  const int beforeId = before->GetInstanceID();
  before->RestartLevel();
  ASSERT_TRUE(world.rt.RunUntil([&] { return world.manager() && world.manager()->GetInstanceID() != beforeId; }, 2));
  // The new manager exists by now; this extra time gives a level that wrongly starts the chance to
  // show itself before the checks.
  world.rt.Advance(1);
  EXPECT_EQ(world.manager()->gameStatus(), GameStateM3::Map);
  EXPECT_EQ(Shown("LiveShop"), 1);
  // No board was built, so the restart stopped at the map and did not start the level behind the
  // shop.
  EXPECT_EQ(world.manager()->field(), nullptr);
}

TEST(LevelFlowTest, TestPlayStoredForTheMapStartsThatLevelOnce) {
  engine::TestRuntime rt;
  engine::SceneManager::RegisterScene(M3_GAME_BUILD_INDEX, "M3_Game", BuildM3GameScene);
  engine::Prefs::SetInt("OpenLevel", 5);
  engine::Prefs::SetInt("OpenLevelTest", 1);
  rt.LoadScene(M3_GAME_BUILD_INDEX);
  ASSERT_TRUE(rt.RunUntil([] { return LevelManagerM3::GetGameStatus() == GameStateM3::Playing; }, 15));
  // The default of -1 tells a flag that was reset to 0 from a key that was deleted.
  EXPECT_EQ(engine::Prefs::GetInt("OpenLevelTest", -1), 0);
  EXPECT_EQ(LevelManagerM3::THIS->currentLevel, 5);
  const std::vector<std::string> states = StatesEntered(rt);
  EXPECT_EQ(std::count(states.begin(), states.end(), "PrepareGame"), 1);
}

}  // namespace
