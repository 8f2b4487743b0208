// Opening and closing games from the real hub: scene games loaded next to the hub and
// in-hub trees, the games dialog's entry checks and the per-visit coin count.
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "game/baby_home/character_controller.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/values_scene_game.h"
#include "hub_fixture.h"
#include "platform/ads_first/simulated_first_ads.h"

namespace game::testing {
namespace {

using engine::SceneManager;

using GameSwitcherTest = HubTest;

engine::GameObject* MainGame(GameSwitcher& s) { return s.mainGame.get(); }

TEST_F(GameSwitcherTest, OpeningASceneGameShowsLoadingSavesThenLoadsItNextToTheHub) {
  StartHub();
  values().Coins = 55;
  switcher().OpenTheGame(GameSwitcher::SCENE_BASKETBALL, true);
  EXPECT_TRUE(LoadingShown()) << "the loading screen comes on at once";
  EXPECT_FALSE(switcher().IsSmallGameOpened);
  // The first-run purse of 30 differs from 55, so this proves that opening has not saved yet; the
  // save waits for the end of the frame.
  EXPECT_NE(engine::Prefs::GetInt(MainPrefs::PREF_COINS), 55);

  rt().Step();  // end of frame: save, flags, hide the hub, ask for the scene
  EXPECT_EQ(engine::Prefs::GetInt(MainPrefs::PREF_COINS), 55);
  EXPECT_TRUE(switcher().IsSmallGameOpened);
  EXPECT_EQ(switcher().LastPlayedGame, GameSwitcher::SCENE_BASKETBALL);
  EXPECT_FALSE(MainGame(switcher())->activeSelf());
  // The scene has only been asked for; it does not exist until the next frame.
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(GameSwitcher::SCENE_BASKETBALL), nullptr);

  rt().Step();  // the scene is built; its root takes the loading screen down on its first frame
  EXPECT_NE(SceneManager::GetSceneByBuildIndex(GameSwitcher::SCENE_BASKETBALL), nullptr);
  EXPECT_NE(SceneManager::GetSceneByBuildIndex(GameSwitcher::SCENE_MAIN), nullptr) << "the hub stays loaded";
  EXPECT_FALSE(LoadingShown());
}

TEST_F(GameSwitcherTest, ClosingASceneGameUnloadsItCreditsCoinsAndAsksForAnInterstitial) {
  StartHub();
  switcher().OpenTheGame(GameSwitcher::SCENE_BASKETBALL, true);
  // Two frames: the first saves and asks for the scene, the second builds it.
  rt().Step(2);
  // Read before the game earns anything, so the sum after closing must contain the 12 coins
  // exactly once.
  const int coins = values().Coins;
  main().m_ValuesSceneGame->UpdateCoinsCount(12);
  EXPECT_EQ(main().m_ValuesSceneGame->CoinsTemp, 12);

  switcher().CloseTheGame(0);  // as the game's way home does
  EXPECT_TRUE(MainGame(switcher())->activeSelf());
  EXPECT_FALSE(switcher().IsSmallGameOpened);
  EXPECT_EQ(values().Coins, coins + 12) << "CloseTheGame(0) leaves the purse unchanged";
  EXPECT_EQ(main().m_ValuesSceneGame->CoinsTemp, 0) << "reset after every close";

  // Closing takes effect on the flags and the hub at once, but the scene is unloaded only in the
  // next frame.
  rt().Step();
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(GameSwitcher::SCENE_BASKETBALL), nullptr);
  rt().Advance(1.1);
  EXPECT_EQ(platform::SimulatedFirstAds::Current().callLog().Count("ShowInterstitial"), 1)
      << "the interstitial a second after the way back";

  // No game is open now, yet the coins passed in are still credited: 12 from the visit and 9 from
  // this call.
  switcher().CloseTheGame(9);
  EXPECT_EQ(values().Coins, coins + 12 + 9);
}

TEST_F(GameSwitcherTest, InHubGamesSwitchWhileTheHubStaysVisible) {
  StartHub();
  // The games are opened one after another with no close between them, so each opening must also
  // switch off the tree before it. The game number is its index in the games list.
  for (int game : {GameSwitcher::GAME_BRAIN_GAME, GameSwitcher::GAME_TIC_TAC_TOE, 2}) {
    switcher().OpenTheGame(game, false);
    rt().Step();
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(MainGame(switcher())->activeSelf());
    EXPECT_EQ(switcher().LastPlayedGame, game);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(switcher().games[i]->activeSelf(), i == game) << game;
  }
  switcher().CloseTheGame();
  for (auto& tree : switcher().games) EXPECT_FALSE(tree->activeSelf());
  EXPECT_FALSE(switcher().IsSmallGameOpened);
}

TEST_F(GameSwitcherTest, ReloadLoadsTheSameSceneAgain) {
  StartHub();
  switcher().OpenTheGame(GameSwitcher::SCENE_BASKETBALL, true);
  rt().Step(2);
  engine::GameObject* first = rt().Find("Game_Manager");
  ASSERT_NE(first, nullptr);
  // The id is kept in a plain int because the object is gone after the reload, and a new object
  // could get the same address.
  const int firstId = first->GetInstanceID();
  switcher().ReloadCurrentGame();
  // A reload needs one frame, where the first opening needs two.
  rt().Step();
  engine::GameObject* second = rt().Find("Game_Manager");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->GetInstanceID(), firstId) << "a new object, whatever address it got";
  EXPECT_EQ(SceneManager::sceneCount(), 2) << "one hub, one game";
  EXPECT_TRUE(switcher().IsSmallGameOpened);
}

TEST_F(GameSwitcherTest, ClosingPutsASleepingBabyBackToSleepAndTheGamesMarkerFollowsTheDiaper) {
  struct Case {
    bool asleep;
    int diaper;
    bool marker;
  } cases[] = {{true, 40, false}, {false, 10, true}, {false, 11, false}};
  StartHub();
  for (const Case& c : cases) {
    values().SleepStatus = c.asleep;
    values().DiaperPercent = c.diaper;
    // Cleared by hand, so a true value below can only come from CloseTheGame, which does this even
    // when no game is open.
    main().m_CharacterController->IsSleeping = false;
    values().ResetDateTimeInBonusRoom();  // no bonus-room marker
    switcher().CloseTheGame();
    EXPECT_EQ(main().m_CharacterController->IsSleeping, c.asleep);
    EXPECT_EQ(main().m_IndicatorSystem->indicatorGames->activeSelf(), c.marker) << c.diaper;
  }
}

TEST_F(GameSwitcherTest, BonusRoomOpensAtMostOnceAnHour) {
  StartHub();
  values().SleepStatus = true;
  gamesManager().OpenOrWaitForBonusRoom();
  EXPECT_EQ(ToastText(), Hint::HINT_TEXT_THE_BABY_IS_SLEEPING);
  // ToastText() gives access to the label itself; emptying it lets the last check see whether a
  // new toast was written.
  ToastText().clear();

  values().SleepStatus = false;
  // The dialog is opened first so that entering the room has a flag to clear.
  gamesManager().ShowAllGames();
  gamesManager().OpenOrWaitForBonusRoom();  // the first run counts the last entry an hour ago
  EXPECT_FALSE(gamesManager().IsGamesFromOpened);
  rt().Step(2);
  EXPECT_EQ(switcher().LastPlayedGame, GameSwitcher::SCENE_BONUS_ROOM);
  // The entry time is already stored on entering, so a restart during the visit does not bring the
  // room back early.
  EXPECT_EQ(engine::Prefs::GetString(MainPrefs::PREF_LAST_ENTER_IN_BONUS_ROOM), values().lastEnteredInBonusRoom);
  switcher().CloseTheGame(0);
  rt().Step();

  // One minute of the sixty, so the second attempt is still far too early.
  rt().Advance(60);
  gamesManager().OpenOrWaitForBonusRoom();
  rt().Step(2);
  EXPECT_FALSE(switcher().IsSmallGameOpened) << "within the hour nothing happens";
  EXPECT_TRUE(ToastText().empty()) << "and no toast is shown";
}

struct DiaperRoomCase {
  const char* name;
  bool asleep;
  int bathroom;
  int diapers;
  const char* toast;  // nullptr: the room opens
};

class DiaperRoomTest : public HubTest, public ::testing::WithParamInterface<DiaperRoomCase> {};

// Each case states the one toast expected, or none if the room opens. A refusal must leave the
// diapers and the open game untouched; an opening costs exactly one diaper.
TEST_P(DiaperRoomTest, ChecksRunInTheirOrder) {
  const DiaperRoomCase& c = GetParam();
  StartHub();
  values().SleepStatus = c.asleep;
  values().BathroomPercent = c.bathroom;
  values().DiaperCount = c.diapers;
  gamesManager().OpenDiaperRoom();
  // Run in both cases: a room that opens needs the two frames for its scene, and one that refuses
  // gets the same time to open wrongly.
  rt().Step(2);
  if (c.toast) {
    EXPECT_EQ(ToastText(), c.toast);
    EXPECT_EQ(values().DiaperCount, c.diapers) << "no diaper is used when the room refuses";
    EXPECT_FALSE(switcher().IsSmallGameOpened);
  } else {
    EXPECT_TRUE(ToastText().empty());
    EXPECT_EQ(values().DiaperCount, c.diapers - 1);
    EXPECT_EQ(switcher().LastPlayedGame, GameSwitcher::SCENE_DIAPER_ROOM);
    EXPECT_NE(SceneManager::GetSceneByBuildIndex(GameSwitcher::SCENE_DIAPER_ROOM), nullptr);
  }
}

// The first case has all three reasons to refuse and must name sleep; the second drops sleep and
// must name dirt; the third leaves only the missing diapers. Cleanliness of 8 counts as dirty and
// 9 does not.
INSTANTIATE_TEST_SUITE_P(
    Hub, DiaperRoomTest,
    ::testing::Values(DiaperRoomCase{"AsleepDirtyNoDiapers", true, 5, 0, Hint::HINT_TEXT_THE_BABY_IS_SLEEPING},
                      DiaperRoomCase{"DirtyNoDiapers", false, 8, 0, Hint::HINT_TEXT_THE_BABY_IS_DIRTY},
                      DiaperRoomCase{"CleanEnoughNoDiapers", false, 9, 0, Hint::HINT_TEXT_NO_DIAPERS},
                      DiaperRoomCase{"CleanWithADiaper", false, 40, 2, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
