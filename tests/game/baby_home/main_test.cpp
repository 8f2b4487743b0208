// The hub's wiring root: every component found, the start-up chain run once in its order.
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "game/baby_home/main_scene_switcher.h"
#include "game/baby_home/values_scene_game.h"
#include "hub_fixture.h"
#include "platform/ads_first/simulated_first_ads.h"
#include "platform/ads_second/simulated_second_ads.h"
#include "platform/consent/simulated_consent.h"

namespace game::testing {
namespace {

using MainTest = HubTest;

TEST_F(MainTest, InitializeWiresTheHubAndStartsTheAdChainOnce) {
  StartHub();
  Main& m = main();
  // The references are joined into one condition, so a failure says that something is not wired
  // but not what. A component added to the hub's root has to be added here by hand.
  EXPECT_TRUE(m.m_CharacterValues && m.m_CharacterController && m.m_ShopManager && m.m_BathStyleManager &&
              m.m_IndicatorSystem && m.m_FreeCardManager && m.m_FreeCardTimer && m.m_BonusRoomTimer &&
              m.m_BlendManager && m.m_MainSceneSwitcher && m.m_Recording && m.m_Forms && m.m_Hint &&
              m.m_GameAchievements && m.m_EventManager && m.m_GameSwitcher && m.m_ScreenCapture &&
              m.m_RatingManager && m.m_GamesManager && m.m_ValuesSceneGame && m.m_iOSLocalNotification &&
              m.m_AndroidNotification && m.m_NotificationsRegister && m.badge && m.audioPlayer);
  // These two components also point back to the root, and it has to be this very instance.
  EXPECT_EQ(m.m_GameSwitcher->main.get(), &m);
  EXPECT_EQ(m.m_ValuesSceneGame->main.get(), &m);
  EXPECT_TRUE(engine::Screen::neverSleep());
  // The simulated networks record calls by name, so the start-up chain can be checked by counting
  // them.
  platform::CallLog& first = platform::SimulatedFirstAds::Current().callLog();
  platform::CallLog& second = platform::SimulatedSecondAds::Current().callLog();
  EXPECT_EQ(second.Count("Initialize"), 2) << "the second network starts before the banner and again after";
  EXPECT_EQ(first.Count("CreateBanner"), 1);
  EXPECT_EQ(first.Count("LoadInterstitial"), 1);
  EXPECT_EQ(platform::SimulatedConsent::Current().callLog().Count("RequestConsentInfoUpdate"), 1);
  // Five more frames must not run the chain again: the banner count stays at one.
  rt().Step(5);
  EXPECT_EQ(first.Count("CreateBanner"), 1);
}

TEST_F(MainTest, RoomSwitchMovesTheBabyBetweenTheTwoRooms) {
  StartHub();
  MainSceneSwitcher& rooms = *main().m_MainSceneSwitcher;
  // Each case holds the switch to call, whether the main room shows afterwards, and the baby's
  // place there. The two places differ in height alone, 0.207 against -0.113. The bathroom comes
  // first, so the second case also proves the way back.
  struct Case {
    void (MainSceneSwitcher::*go)();
    bool main;
    engine::Vector3 baby;
  } cases[] = {{&MainSceneSwitcher::SwitchToBathroom, false, {-0.131f, -0.113f, -2.43f}},
               {&MainSceneSwitcher::SwitchToMain, true, {-0.131f, 0.207f, -2.43f}}};
  for (const Case& c : cases) {
    (rooms.*c.go)();
    EXPECT_EQ(rooms.mainScene->activeSelf(), c.main);
    EXPECT_EQ(rooms.bathroomScene->activeSelf(), !c.main);
    // The gradient belongs to the main room and is hidden together with it.
    EXPECT_EQ(rooms.gradientObj->activeSelf(), c.main);
    EXPECT_EQ(rooms.transformBaby->localPosition, c.baby);
  }
}

// A runtime that quits before the hub has loaded the baby leaves the stored baby alone.
TEST(CharacterValuesQuitTest, QuitBeforeLoadingWritesNothing) {
  // Uses a bare runtime instead of the hub fixture, so CharacterValues exists without the rest of
  // the hub and never gets to load the baby.
  engine::TestRuntime rt;
  engine::Prefs::SetInt(MainPrefs::PREF_COINS, 321);
  engine::GameObject::Create(MainPrefs::CLASS_OBJECT)->AddComponent<CharacterValues>();
  rt.Step();
  rt.runtime().Quit();
  // If quitting saved the values that were never loaded, the 321 coins would be overwritten and an
  // eat percentage would appear in the preferences.
  EXPECT_EQ(engine::Prefs::GetInt(MainPrefs::PREF_COINS), 321);
  EXPECT_FALSE(engine::Prefs::HasKey(MainPrefs::PREF_EAT_PERCENT));
}

}  // namespace
}  // namespace game::testing
