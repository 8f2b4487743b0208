// The tutorial: which swap it shows for each kind it teaches, the flow on the level set's
// first level (lifted items over a dimmed board, the hand, the first touch closing it),
// play starting at once on a level without one, and a check after a level-ending move
// leaving the level's end alone.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_runtime.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/m3_context.h"
#include "game/match3_meta/bonus_item_prediction_m3.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/tutorial_manager_m3.h"
#include "tests/game/match3_meta/map_taps.h"

namespace {

// Rows top to bottom, one digit per cell's colour, '.' for no item.
ColourGrid Grid(const std::vector<std::string>& rows) {
  ColourGrid grid;
  grid.rows = static_cast<int>(rows.size());
  grid.cols = static_cast<int>(rows.front().size());
  for (const std::string& row : rows)
    for (char c : row) grid.colours.push_back(c == '.' ? -1 : c - '0');
  return grid;
}

TEST(TutorialTest, ThePredictionFindsTheSwapThatMakesTheKindTaught) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    ItemsTypesM3 type;
    bool found;
    glm::ivec2 moved, to;
    std::size_t cells;
  };
  for (const Case& c : {
           Case{"a row of three", {"0010", "3434"}, ItemsTypesM3::NONE, true, {3, 0}, {2, 0}, 3},
           Case{"a row of four", {"00102", "23032"}, ItemsTypesM3::HORIZONTAL_STRIPED, true, {2, 1}, {2, 0}, 4},
           Case{"no four", {"0010", "3434"}, ItemsTypesM3::HORIZONTAL_STRIPED, false, {}, {}, 0},
           Case{"a corner", {"0123", "0231", "1003", "0312"}, ItemsTypesM3::PACKAGE, true, {0, 3}, {0, 2}, 5},
           Case{"holes", {"0.0", "303"}, ItemsTypesM3::NONE, false, {}, {}, 0},
       }) {
    SCOPED_TRACE(c.what);
    glm::ivec2 moved{-1, -1}, to{-1, -1};
    const auto cells = PredictSwap(Grid(c.rows), c.type, moved, to);
    ASSERT_EQ(cells.has_value(), c.found);
    if (!c.found) continue;
    EXPECT_EQ(moved, c.moved);
    EXPECT_EQ(to, c.to);
    EXPECT_EQ(cells->size(), c.cells);
    EXPECT_EQ(cells->front(), c.moved) << "the moved item first";
  }
}

TEST(TutorialTest, TheHandSlidesOneUnitASecondAndStaysOnAnItemWithoutADirection) {
  const engine::Vector3 item{2, 3, 5};
  EXPECT_EQ(HandTutorialM3::HandAt(item, {1, 0, 0}, 0), engine::Vector3(2.5f, 2.5f, 0));
  EXPECT_EQ(HandTutorialM3::HandAt(item, {0, -1, 0}, 0.5f), engine::Vector3(2.5f, 2.0f, 0));
  EXPECT_EQ(HandTutorialM3::HandAt(item, {0, -1, 0}, 3), engine::Vector3(2.5f, 1.5f, 0));
  EXPECT_EQ(HandTutorialM3::HandAt(item, {0, 0, 0}, 1), engine::Vector3(2.5f, 2.5f, 0));
}

class TutorialFlowTest : public ::testing::Test {
 protected:
  TutorialFlowTest() { LoadM3Alone(rt); }
  void Start(int level) {
    ASSERT_TRUE(TapMapLevel(rt, level));
    rt.Advance(0.6);
    ASSERT_TRUE(rt.Click("Play"));
  }
  static GameStateM3 State() { return LevelManagerM3::GetGameStatus(); }
  engine::TestRuntime rt;
};

TEST_F(TutorialFlowTest, TheFirstLevelShowsAMatchAboveTheDimmedBoardUntilTheFirstTouch) {
  Start(1);
  ASSERT_TRUE(rt.RunUntil([] { return engine::GameObject::Find("Tutorial") != nullptr; }, 15));
  EXPECT_EQ(State(), GameStateM3::Tutorial);
  const std::vector<engine::WeakRef<ItemM3>> shown = TutorialManagerM3::items.value();
  ASSERT_GE(shown.size(), 3u);
  for (const auto& item : shown) {
    ASSERT_TRUE(item);
    for (engine::SpriteRenderer* renderer : item->GetSpriteRenderers()) {
      EXPECT_EQ(renderer->sortingLayerName(), "UI");
      EXPECT_EQ(renderer->sortingOrder, 8);
    }
  }
  auto* hand = engine::FindObjectOfType<HandTutorialM3>();
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->tipItem);
  LevelManagerM3::OnStartPlay().Raise();  // the player touches an item
  EXPECT_EQ(State(), GameStateM3::Playing);
  EXPECT_EQ(engine::GameObject::Find("Tutorial"), nullptr);
  for (const auto& item : shown) {
    if (!item) continue;
    for (engine::SpriteRenderer* renderer : item->GetSpriteRenderers()) {
      EXPECT_EQ(renderer->sortingLayerName(), "Default");
      EXPECT_EQ(renderer->sortingOrder, 4);
    }
  }
  // Later touches leave play alone.
  LevelManagerM3::THIS->SetGameStatus(GameStateM3::Pause);
  LevelManagerM3::OnStartPlay().Raise();
  EXPECT_EQ(State(), GameStateM3::Pause);
}

TEST_F(TutorialFlowTest, ALevelWithoutATutorialStartsPlayAtOnce) {
  engine::Prefs::SetInt(InitScriptM3::GetLevelKey(1), 3);
  LoadM3Alone(rt);
  Start(2);
  ASSERT_TRUE(rt.RunUntil([] { return State() == GameStateM3::Playing; }, 15));
  rt.Advance(2);
  EXPECT_EQ(engine::GameObject::Find("Tutorial"), nullptr);
  // Nothing holds the board to a tutorial's item: every item may be moved.
  EXPECT_FALSE(LevelManagerM3::THIS->tutorialTime);
}

TEST_F(TutorialFlowTest, ACheckThatComesAfterTheLevelHasEndedLeavesTheEndAlone) {
  // The check after each move finds the level ended by that move (here: out of moves).
  engine::Prefs::SetInt(InitScriptM3::GetLevelKey(1), 3);
  LoadM3Alone(rt);
  Start(2);
  ASSERT_TRUE(rt.RunUntil([] { return State() == GameStateM3::Playing; }, 15));
  auto* manager = engine::FindObjectOfType<TutorialManagerM3>();
  ASSERT_NE(manager, nullptr);
  LevelInPlay()->selectedTutorial = 1;  // an ordinary match: there is always one to show
  manager->checkStarted = false;
  LevelManagerM3::THIS->SetGameStatus(GameStateM3::PreFailed);
  manager->Check();
  rt.Step(3);
  EXPECT_EQ(State(), GameStateM3::PreFailed);
  EXPECT_FALSE(manager->tutorial->activeSelf());
  // The continue offer comes as on any level.
  EXPECT_TRUE(rt.RunUntil([] { return MenuReferenceM3::THIS->PreFailed->activeSelf(); }, 10));
  EXPECT_FALSE(manager->tutorial->activeSelf());
}

}  // namespace
