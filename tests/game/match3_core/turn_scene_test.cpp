/*
 * Loads the whole match-3 scene with a chosen level and checks how its parts are wired together:
 * boost buttons reached by clicks, score texts placed under their canvas, and a time limit that
 * counts down. Each test first calls Open, which selects the level, loads the scene and puts the
 * game into play. The tests then act through the runtime and the level manager that Open found.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/test_runtime.h"
#include "engine/ui/text.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/m3_game_scene.h"
#include "game/match3_meta/boost_icon_m3.h"

namespace {

// The scene with a shipped level in play.
class TurnScene : public testing::Test {
 protected:
  // The level number is stored before loading so that the scene can find it. A failed ASSERT
  // leaves only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
  void Open(int level) {
    engine::SceneManager::RegisterScene(M3_GAME_BUILD_INDEX, "M3_Game", BuildM3GameScene);
    engine::Prefs::SetInt("OpenLevel", level);
    rt.LoadScene(M3_GAME_BUILD_INDEX);
    manager = LevelManagerM3::THIS.get();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(rt.RunUntil([&] { return manager->gameStatus() == GameStateM3::WaitForPopup; }, 5));
    manager->SetGameStatus(GameStateM3::Playing);
  }

  engine::TestRuntime rt;
  LevelManagerM3* manager = nullptr;
};

TEST_F(TurnScene, BoostButtonsArmTheirBoostWhenTapped) {
  ASSERT_NO_FATAL_FAILURE(Open(1));
  engine::Prefs::SetInt("Bomb", 2);
  ASSERT_TRUE(rt.Click("Boost_Bomb"));
  const BoostIconM3* armed = manager->ActivatedBoost();
  ASSERT_NE(armed, nullptr);
  EXPECT_EQ(armed->type, BoostType::Bomb);
  EXPECT_TRUE(rt.Find("Boost_FreeMove")->GetComponent<BoostIconM3>()->IsLocked());
  // Disarmed, the empty icon stands in.
  ASSERT_TRUE(rt.Click("Boost_Bomb"));
  EXPECT_EQ(manager->ActivatedBoost(), manager->emptyBoostIcon.get());
  EXPECT_EQ(manager->ActivatedBoost()->type, BoostType::None);
}

TEST_F(TurnScene, DestroyedItemsScorePopsUpUnderTheScoreCanvas) {
  ASSERT_NO_FATAL_FAILURE(Open(1));
  ItemM3* item = manager->field()->GetItems(true).front();
  item->DestroyItem(true, true, nullptr, false);
  engine::GameObject* canvas = rt.Find("CanvasScore");
  ASSERT_NE(canvas, nullptr);
  ASSERT_TRUE(rt.RunUntil([&] { return canvas->childCount() > 0; }, 1));
  EXPECT_EQ(canvas->GetChild(0)->FindChild("Text")->GetComponent<engine::Text>()->text,
            std::to_string(item->scoreForItem));
}

TEST_F(TurnScene, TheClockOfATimeLevelTicksInPlay) {
  ASSERT_NO_FATAL_FAILURE(Open(15));
  ASSERT_EQ(manager->levelData->limitType, LIMIT::TIME);
  const int start = manager->levelData->limit;
  rt.Advance(2.5);
  // The clock started with the level, so play begins somewhere within its second.
  EXPECT_GE(start - manager->levelData->limit, 2);
  // The range allows for the unknown phase: a clock 0.2 s into its second reaches 2.7 and ticks
  // twice, one at 0.7 reaches 3.2 and ticks three times.
  EXPECT_LE(start - manager->levelData->limit, 3);
}

}  // namespace
