// The debug settings: the shipped asset, key names, the hotkeys during play, the time
// scales, and the automatic test play that restarts each decided level.
#include <gtest/gtest.h>

#include <functional>

#include "engine/time/time.h"
#include "game/match3_core/debug_settings_m3.h"
#include "game/match3_core/restart_level.h"
#include "game/match3_meta/gui_utils_m3.h"
#include "tests/game/match3_core/flow_fixture.h"

namespace {

TEST(DebugSettingsTest, TheShippedAssetKeepsTheDefaultsAndTheBackKey) {
  engine::TestRuntime rt;
  const DebugSettingsM3 settings = LoadDebugSettings();
  EXPECT_FALSE(settings.AI);
  EXPECT_EQ(settings.testLevel, 0);
  EXPECT_FLOAT_EQ(settings.TimeScaleUI, 1);
  EXPECT_FLOAT_EQ(settings.TimeScaleItems, 1);
  EXPECT_TRUE(settings.enableHotkeys);
  EXPECT_EQ(settings.Back, "Escape");
  EXPECT_EQ(settings.Win, "");
  // A warning during loading fails the test even when the values are right, and its text is
  // printed.
  for (const auto& line : rt.logs()) EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
}

// Names must match in full and in case: "w", the incomplete "Alpha" and the unknown "F13" all give
// None, the same result as having no key.
TEST(DebugSettingsTest, KeysByName) {
  const std::pair<const char*, engine::KeyCode> cases[] = {
      {"W", engine::KeyCode::W},          {"Alpha3", engine::KeyCode::Alpha3}, {"Escape", engine::KeyCode::Escape},
      {"", engine::KeyCode::None},        {"None", engine::KeyCode::None},     {"w", engine::KeyCode::None},
      {"Alpha", engine::KeyCode::None},   {"F13", engine::KeyCode::None},      {"UpArrow", engine::KeyCode::UpArrow},
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(KeyCodeFromName(name), key) << name;
}

// bind changes the settings of a level already in play, key is then pressed, and check looks at
// the world one step later.
struct HotkeyCase {
  const char* name;
  int boards;
  int subLevel;
  std::function<void(DebugSettingsM3&)> bind;
  engine::KeyCode key;
  std::function<void(FlowWorld&)> check;
};

// Each row binds only the key it presses. The last row binds the win key as well, so it is the
// switched-off hotkeys, not a missing binding, that keep the level in play. The board switch needs
// a board to go to: it works on board 1 of 2 and does nothing on board 2 of 2.
const HotkeyCase HOTKEY_CASES[] = {
    {"WinStartsTheSequenceWithAStar", 1, 1, [](DebugSettingsM3& s) { s.Win = "W"; }, engine::KeyCode::W,
     [](FlowWorld& w) {
       EXPECT_EQ(w.manager->gameStatus(), GameStateM3::PreWinAnimations);
       EXPECT_EQ(w.manager->stars, 1);
     }},
    {"LoseLeavesOneMove", 1, 1, [](DebugSettingsM3& s) { s.Lose = "L"; }, engine::KeyCode::L,
     [](FlowWorld& w) { EXPECT_EQ(w.manager->levelData->limit, 1); }},
    {"SubSwitchGoesToTheNextBoard", 2, 1, [](DebugSettingsM3& s) { s.SubSwitch = "S"; }, engine::KeyCode::S,
     [](FlowWorld& w) {
       EXPECT_EQ(w.manager->gameStatus(), GameStateM3::ChangeSubLevel);
       EXPECT_EQ(w.manager->currentSubLevel, 2);
     }},
    {"SubSwitchOnTheLastBoardDoesNothing", 2, 2, [](DebugSettingsM3& s) { s.SubSwitch = "S"; }, engine::KeyCode::S,
     [](FlowWorld& w) { EXPECT_EQ(w.manager->gameStatus(), GameStateM3::Playing); }},
    {"BackShowsThePauseMenu", 1, 1, [](DebugSettingsM3& s) { s.Back = "Escape"; }, engine::KeyCode::Escape,
     [](FlowWorld&) { EXPECT_EQ(Shown("MenuPause"), 1); }},
    {"NothingWithTheHotkeysOff", 1, 1,
     [](DebugSettingsM3& s) {
       s.Win = "W";
       s.enableHotkeys = false;
     },
     engine::KeyCode::W, [](FlowWorld& w) { EXPECT_EQ(w.manager->gameStatus(), GameStateM3::Playing); }},
};

class HotkeyTest : public testing::TestWithParam<HotkeyCase> {};

TEST_P(HotkeyTest, AKeyActsDuringPlay) {
  const HotkeyCase& c = GetParam();
  FlowWorld world;
  world.StartPlaying(c.boards);
  world.manager->SetCurrentSubLevel(c.subLevel);
  // Nine moves and an open goal keep the level undecided, so a change of state can only come from
  // the key. The lose key is visible as the drop from 9 to 1.
  world.manager->levelData->limit = 9;
  world.manager->levelData->TargetCounters = {Goal(3)};
  c.bind(world.manager->DebugSettings);
  // The press is only picked up while the runtime steps, so it has to come before Step.
  world.rt.PressKey(c.key);
  world.rt.Step(1);
  c.check(world);
}

INSTANTIATE_TEST_SUITE_P(Debug, HotkeyTest, testing::ValuesIn(HOTKEY_CASES),
                         [](const testing::TestParamInfo<HotkeyCase>& info) { return std::string(info.param.name); });

// The state picks the scale: the items' value applies during play and the screens' value in Pause.
// Each is checked after a step, since that is when the new scale takes effect.
TEST(DebugSettingsTest, ItemsAndScreensRunAtTheirOwnTimeScales) {
  FlowWorld world;
  world.StartPlaying(1);
  world.manager->DebugSettings.TimeScaleItems = 2;
  world.manager->DebugSettings.TimeScaleUI = 0.5f;
  world.rt.Step(1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
  world.manager->SetGameStatus(GameStateM3::Pause);
  world.rt.Step(1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST(DebugSettingsTest, TestPlayLogsEachDecisionAndRestarts) {
  struct Case {
    int goalLeft;
    const char* line;
  };
  // Running out with 0 goals left is a win and with 2 left a loss. Both lines end in rest 0
  // because no moves remain, and the score is the 40 set before the decision.
  for (const Case& c : {Case{0, "win  score 40 stars 0 moves/time rest 0"},
                        Case{2, "lose  score 40 stars 0 moves/time rest 0"}}) {
    // A new world for each case, so that the restart marker and log lines of the win cannot
    // satisfy the checks for the loss.
    FlowWorld world;
    world.StartPlaying(1);
    world.manager->DebugSettings.AI = true;
    LevelManagerM3::Score = 40;
    world.RunOut(c.goalLeft);
    EXPECT_TRUE(world.rt.LogContains(c.line)) << c.line;
    EXPECT_NE(engine::FindObjectOfType<RestartLevel>(), nullptr);
  }
}

// Showing the map stores the test level under OpenLevel and creates one RestartLevel object. That
// object doubles as the sign that a restart is already pending.
TEST(DebugSettingsTest, TestPlayOnTheMapRestartsTheTestLevelOnce) {
  FlowWorld world;
  world.StartPlaying(1);
  world.manager->DebugSettings.AI = true;
  world.manager->DebugSettings.testLevel = 12;
  world.manager->EnableMap(true);
  EXPECT_EQ(engine::Prefs::GetInt("OpenLevel"), 12);
  ASSERT_EQ(engine::FindObjectsOfType<RestartLevel>().size(), 1u);
  // With the marker waiting, showing the map again starts nothing more.
  world.manager->EnableMap(true);
  EXPECT_EQ(engine::FindObjectsOfType<RestartLevel>().size(), 1u);
}

TEST(DebugSettingsTest, TheRestartKeyGivesALifeAndPlaysTheLevelAgain) {
  SceneWorld world(3, 2);
  ASSERT_TRUE(world.RunUntilState(GameStateM3::Playing));
  LevelManagerM3* before = world.manager();
  // The id is kept as a plain number because the old manager goes away with the restart, after
  // which its pointer must not be used.
  const int beforeId = before->GetInstanceID();
  before->DebugSettings.Restart = "R";
  world.rt.PressKey(engine::KeyCode::R);
  // There may be no manager for a moment during the reload, so the condition checks for null
  // before it compares ids.
  ASSERT_TRUE(world.rt.RunUntil([&] { return world.manager() && world.manager()->GetInstanceID() != beforeId; }, 2));
  ASSERT_TRUE(world.RunUntilState(GameStateM3::Playing));
  EXPECT_EQ(world.manager()->currentLevel, 3);
  EXPECT_EQ(InitScriptM3::lifes, 2);  // one given, one spent on the start
}

// With no lives the automatic play still gets to PrepareGame. The count stays at 0, so no life is
// taken below zero, and the shop for lives does not open.
TEST(DebugSettingsTest, TestPlayStartsALevelWithoutLives) {
  FlowWorld world;
  auto* gui = engine::GameObject::Create("GUIUtils")->AddComponent<GUIUtilsM3>();
  world.StartPlaying(1);
  InitScriptM3::lifes = 0;
  // The flag is set on the GUIUtilsM3 component, whose StartGame is under test, and not on the
  // manager.
  gui->DebugSettings.AI = true;
  gui->StartGame();
  EXPECT_EQ(world.manager->gameStatus(), GameStateM3::PrepareGame);
  EXPECT_EQ(InitScriptM3::lifes, 0);
  EXPECT_EQ(Shown("LiveShop"), 0);
}

}  // namespace
