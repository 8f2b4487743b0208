// The match-3 game from the hub as a child plays it: the games dialog opens the game's
// map, a tap on a level and Play spend a life, a won level pays 12 baby coins and its
// gems, Next opens the next level's popup by itself, and the settings lead back to the
// hub with the music gone.
#include <gtest/gtest.h>

#include "app/scene_table.h"
#include "engine/time/clock.h"
#include "game/ads_services/ad_mob_interstitial_ad.h"
#include "game/baby_home/values_scene_game.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/m3_game_scene.h"
#include "game/match3_meta/animation_event_manager_m3.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/main_m3.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/music_base_m3.h"
#include "tests/game/baby_home/hub_fixture.h"
#include "platform/ads_first/simulated_first_ads.h"
#include "tests/game/match3_core/flow_fixture.h"
#include "tests/game/match3_meta/map_taps.h"

namespace game {
namespace {

class M3RoadTest : public testing::HubTest {
 protected:
  bool Shown(const char* popup) {
    engine::GameObject* canvas = rt().Find("CanvasGlobal");
    engine::GameObject* object = canvas ? canvas->FindChild(popup) : nullptr;
    return object && object->activeInHierarchy();
  }
  bool WaitShown(const char* popup, double seconds = 5) {
    return rt().RunUntil([this, popup] { return Shown(popup); }, seconds);
  }
  LevelManagerM3* board() { return LevelManagerM3::THIS.get(); }
};

// The number on the map's baby-coins counter (hidden during a level, kept up all the same).
std::string BabyCoinsShown() {
  const auto* link = engine::FindObjectOfType<MainM3>();
  return link && link->textBabyCoins ? link->textBabyCoins->text : "(none)";
}

// Level 1 teaches a match: the tutorial waits for the first touch of an item.
bool ReachPlay(engine::TestRuntime& rt) {
  auto state = [] { return LevelManagerM3::GetGameStatus(); };
  if (!rt.RunUntil([&] { return state() == GameStateM3::Playing || state() == GameStateM3::Tutorial; }, 10))
    return false;
  if (state() == GameStateM3::Tutorial) {
    rt.RunUntil([] { return engine::GameObject::Find("Tutorial") != nullptr; }, 3);
    LevelManagerM3::OnStartPlay().Raise();
  }
  return state() == GameStateM3::Playing;
}

TEST_F(M3RoadTest, FromTheHubThroughAWonLevelAndBack) {
  StartHub();
  ASSERT_TRUE(OpenGamesDialog());
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_GAME_MATCH_3_CANDOREL, [this] { return board() != nullptr; }));
  ASSERT_TRUE(rt().RunUntil([this] { return !LoadingShown(); }, 3)) << "the game takes the loading screen down";
  EXPECT_EQ(board()->gameStatus(), GameStateM3::Map);
  EXPECT_FALSE(switcher().mainGame->activeSelf());
  EXPECT_EQ(InitScriptM3::lifes, 5);
  ASSERT_TRUE(MusicBaseM3::Instance);
  // The first visit of the day offers the day's gift before anything else.
  ASSERT_TRUE(WaitShown("Daily", 3));
  rt().Advance(0.6);
  ASSERT_TRUE(rt().Click("Take"));
  EXPECT_EQ(BabyCoinsShown(), "0") << "no coins yet in this visit";

  // Level 2 is locked until level 1 is won.
  ASSERT_TRUE(TapMapLevel(rt(), 2));
  rt().Step(2);
  EXPECT_FALSE(Shown("MenuPlay"));
  ASSERT_TRUE(TapMapLevel(rt(), 1));
  ASSERT_TRUE(WaitShown("MenuPlay", 1));
  EXPECT_EQ(engine::Prefs::GetInt("OpenLevel"), 1);
  rt().Advance(0.6);
  ASSERT_TRUE(rt().Click("Play"));
  EXPECT_EQ(InitScriptM3::lifes, 4) << "Play spends a life";
  ASSERT_TRUE(ReachPlay(rt()));

  const int coins = values().Coins;
  const int gems = InitScriptM3::Gems;
  board()->levelData->TargetCounters = {Goal(0)};
  board()->levelData->limit = 0;
  board()->CheckWinLose();
  ASSERT_TRUE(rt().RunUntil([this] { return board()->gameStatus() == GameStateM3::Win; }, 15));
  EXPECT_EQ(values().Coins, coins + 12);
  EXPECT_EQ(InitScriptM3::Gems, gems + board()->winRewardAmount);
  EXPECT_EQ(InitScriptM3::lifes, 5) << "a won level gives its life back";
  rt().Step();
  EXPECT_EQ(BabyCoinsShown(), "12") << "the counter follows the coins";
  ASSERT_TRUE(WaitShown("Reward", 1));
  rt().Advance(0.6);
  ASSERT_TRUE(rt().Click("Ok"));
  rt().Advance(0.6);
  ASSERT_TRUE(rt().Click("Next"));

  // The game's scene is loaded again; the next level's popup opens by itself.
  ASSERT_TRUE(WaitShown("MenuPlay", 3));
  EXPECT_EQ(engine::Prefs::GetInt("OpenLevel"), 2);
  EXPECT_EQ(engine::Prefs::GetInt("ReachedLevel"), 2);
  rt().Advance(0.6);
  ASSERT_TRUE(rt().Click("Close"));
  rt().Step();
  ASSERT_TRUE(rt().Click("SettingsButton"));
  ASSERT_TRUE(WaitShown("Settings", 1));
  rt().Advance(0.6);
  ASSERT_TRUE(rt().Click("Leave"));
  rt().Step(2);
  EXPECT_FALSE(switcher().IsSmallGameOpened);
  EXPECT_TRUE(switcher().mainGame->activeSelf());
  EXPECT_FALSE(MusicBaseM3::Instance);
  EXPECT_EQ(engine::FindObjectOfType<MusicBaseM3>(), nullptr);
  EXPECT_EQ(engine::SceneManager::GetSceneByName("M3_Game"), nullptr);
  EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(GameSwitcher::SCENE_MATCH_3_CANDOREL), nullptr);
  EXPECT_EQ(values().Coins, coins + 12) << "leaving credits nothing more";
}

TEST_F(M3RoadTest, TheSecondLoadOfAVisitAsksForAnInterstitial) {
  StartHub();
  ASSERT_TRUE(OpenGamesDialog());
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_GAME_MATCH_3_CANDOREL, [this] { return board() != nullptr; }));
  auto* values = rt().Find(MainPrefs::VALUES_SCENE_GAME)->GetComponent<ValuesSceneGame>();
  rt().Step(2);
  EXPECT_TRUE(values->IsFirstTimeLoadGame);
  platform::CallLog& ads = platform::SimulatedFirstAds::Current().callLog();
  const int shown = ads.Count("ShowInterstitial");
  rt().Advance(1.5);
  EXPECT_EQ(ads.Count("ShowInterstitial"), shown) << "no interstitial on the first load";
  rt().Advance(AdMobInterstitialAd::REQUEST_AD_DELAY, rt().runtime().clock().maximumDeltaTime);
  engine::SceneManager::UnloadScene("M3_Game");
  engine::SceneManager::LoadScene("M3_Game", engine::LoadSceneMode::Additive);
  rt().Advance(1.5);
  EXPECT_EQ(ads.Count("ShowInterstitial"), shown + 1);
}

}  // namespace
}  // namespace game

namespace {

// The game's scene on its own, without the hub, as scene 8 loads it.
class M3AloneTest : public ::testing::Test {
 protected:
  M3AloneTest() { LoadM3Alone(rt); }
  LevelManagerM3* board() { return LevelManagerM3::THIS.get(); }
  engine::TestRuntime rt;
};

TEST_F(M3AloneTest, AgainAfterALostLevelSpendsALife) {
  ASSERT_NE(board(), nullptr);
  EXPECT_EQ(game::BabyCoinsShown(), "0") << "no hub, no coins credited";
  EXPECT_EQ(board()->gameStatus(), GameStateM3::Map);
  ASSERT_TRUE(TapMapLevel(rt, 1));
  rt.Advance(0.6);
  ASSERT_TRUE(rt.Click("Play"));
  ASSERT_TRUE(game::ReachPlay(rt));
  EXPECT_EQ(InitScriptM3::lifes, 4);
  board()->levelData->TargetCounters = {Goal(3)};
  board()->levelData->limit = 0;
  board()->CheckWinLose();
  ASSERT_TRUE(rt.RunUntil([] { return MenuReferenceM3::THIS->PreFailed->activeSelf(); }, 5));
  rt.Advance(0.6);
  ASSERT_TRUE(rt.Click("GiveUp"));
  ASSERT_TRUE(rt.RunUntil([] { return MenuReferenceM3::THIS->MenuFailed->activeSelf(); }, 2));
  rt.Advance(0.6);
  const int before = board()->GetInstanceID();
  ASSERT_TRUE(rt.Click("Again"));
  ASSERT_TRUE(rt.RunUntil([&] { return board() && board()->GetInstanceID() != before; }, 2));
  ASSERT_TRUE(game::ReachPlay(rt));
  EXPECT_EQ(InitScriptM3::lifes, 3);
  // Without the hub the settings' way out does nothing but close.
  board()->SetGameStatus(GameStateM3::Map);
  MenuReferenceM3::THIS->Settings->GetComponent<AnimationEventManagerM3>()->CloseMenu();
  EXPECT_NE(engine::SceneManager::GetSceneByName("M3_Game"), nullptr);
}

}  // namespace
