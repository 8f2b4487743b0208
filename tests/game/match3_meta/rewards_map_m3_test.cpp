// The boost shop, the daily reward and the wheel reached from the map of the game's
// scene as scene 8 loads it: the first visit offers the day's gift, and the map's
// buttons open the shop and the wheel.
#include <gtest/gtest.h>

#include "app/scene_table.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/test_runtime.h"
#include "engine/ui/text.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_meta/bonus_spin_m3.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/shared/game_scenes.h"

namespace {

bool Shown(const char* popup) {
  engine::GameObject* canvas = engine::GameObject::Find("CanvasGlobal");
  engine::GameObject* object = canvas ? canvas->FindChild(popup) : nullptr;
  return object && object->activeInHierarchy();
}

TEST(RewardsMapTest, TheDaysGiftThenTheShopAndTheWheelFromTheMap) {
  engine::TestRuntime rt;
  app::RegisterScenes();
  rt.LoadScene(game::GameScenes::SCENE_MATCH_3_CANDOREL);
  ASSERT_TRUE(rt.RunUntil([] { return Shown("Daily"); }, 5)) << "the first visit offers the gift";
  rt.Advance(0.6);
  const int gems = InitScriptM3::Gems;
  ASSERT_TRUE(rt.Click("Take"));
  EXPECT_EQ(InitScriptM3::Gems, gems + 5);
  EXPECT_FALSE(Shown("Daily"));
  rt.Step();
  EXPECT_FALSE(rt.Find("DailyButton")) << "nothing more to take today";

  ASSERT_TRUE(rt.Click("BoostShopButton"));
  EXPECT_TRUE(Shown("BoostShop"));
  rt.Advance(0.6);
  ASSERT_TRUE(rt.Click("Close"));
  EXPECT_FALSE(Shown("BoostShop"));

  ASSERT_TRUE(rt.Click("BonusSpinButton"));
  EXPECT_TRUE(Shown("BonusSpin"));
  auto* price = rt.Find("BonusSpin")->FindChild("Image/BuyPlay/Price")->GetComponent<engine::Text>();
  EXPECT_EQ(price->text, BonusSpinM3::TEXT_WATCH_VIDEO);
}

}  // namespace
