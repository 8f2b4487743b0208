// The real hub driven by clicks, as a player would: the games dialog, scene and in-hub
// games in and out, the two-step dispatch, controls that must not react, the back key.
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_settings.h"
#include "game/ads_services/ad_mob_interstitial_ad.h"
#include "game/baby_home/events_manager.h"
#include "hub_fixture.h"
#include "platform/ads_first/simulated_first_ads.h"

namespace game::testing {
namespace {

using engine::Color;
using engine::Prefs;
using engine::RenderSettings;
using engine::SceneManager;

using HubClicksTest = HubTest;

// Gives the name of the state the object's animator is in on layer 0. The object must exist and
// carry an Animator, as both are used without a check.
std::string StateOf(engine::GameObject* object) {
  return object->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name;
}

// Follows the two-step dispatch: the press at once plays the sound and starts the button's "Click"
// state, and the action, here the dialog, comes only later. The checks before RunUntil must
// therefore stay ahead of any frame being run.
TEST_F(HubClicksTest, GamesButtonOpensTheGamesDialogAfterItsClick) {
  StartHub();
  ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_GAMES));
  EXPECT_EQ(Played("ui_click"), 1);
  EXPECT_EQ(StateOf(rt().Find(MainPrefs::BUTTON_GAMES)), "Click");
  EXPECT_FALSE(FormShown(Forms::FORM_GAMES)) << "the dialog waits for the click animation";
  ASSERT_TRUE(rt().RunUntil([this] { return FormShown(Forms::FORM_GAMES); }, 1));
  EXPECT_EQ(StateOf(forms().forms[Forms::FORM_GAMES].get()), "Open");
  // The manager's flag has to follow the dialog both ways: set here once it is open, cleared again
  // after its close control has acted.
  EXPECT_TRUE(gamesManager().IsGamesFromOpened);
  EXPECT_EQ(forms().formBackground->color, forms().colorAllForms);
  // Every game has its own button in the dialog.
  for (const char* button :
       {MainPrefs::BUTTON_GAME_KIDS_ROOM, MainPrefs::BUTTON_GAME_BONUS_ROOM, MainPrefs::BUTTON_GAME_BASKETBALL,
        MainPrefs::BUTTON_GAME_SNAKE, MainPrefs::BUTTON_GAME_DOTS, MainPrefs::BUTTON_GAME_RACING,
        MainPrefs::BUTTON_GAME_DIAPER_ROOM, MainPrefs::BUTTON_GAME_MATCH_3_CANDOREL, MainPrefs::BUTTON_GAME_BRAIN,
        MainPrefs::BUTTON_GAME_TICTACTOE, EventsManager::BUTTON_GAME_SLOTS})
    EXPECT_TRUE(rt().ScreenPointOf(button)) << button;

  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_FORM_GAMES_X, [this] { return !FormShown(Forms::FORM_GAMES); }));
  EXPECT_FALSE(gamesManager().IsGamesFromOpened);
}

TEST_F(HubClicksTest, TheDiaperRoomButtonPlaysItsNoseWhileTheDiaperNeedsAChange) {
  // The two rows sit on either side of the limit: at 10 percent the button plays its nose
  // animation, at 11 it stays normal.
  struct Case {
    int diaper;
    const char* state;
  } cases[] = {{10, "NoseIdle"}, {11, "Normal"}};
  for (const Case& c : cases) {
    // Starting again for each row builds a new runtime, so the dialog opened for the row before is
    // gone. The data folder is kept, which is why the percentage is set after the start and not
    // before.
    StartHub();
    // Set before the dialog opens, because the button's state is read once it is on screen.
    values().DiaperPercent = c.diaper;
    ASSERT_TRUE(OpenGamesDialog());
    EXPECT_EQ(StateOf(rt().Find(MainPrefs::BUTTON_GAME_DIAPER_ROOM)), c.state) << c.diaper;
  }
}

// A scene game (basketball here; the others are opened and closed by their own tests, the
// care rooms by tests/game/baby_home/care_rooms/).
TEST_F(HubClicksTest, ASceneGameOpensThroughItsButtonAndComesBackThroughItsClose) {
  const struct {
    const char* button;
    int buildIndex;
  } c{MainPrefs::BUTTON_GAME_BASKETBALL, GameSwitcher::SCENE_BASKETBALL};
  StartHub();
  // The render settings are reached through static calls, not through a scene, so what a game sets
  // would otherwise stay on in the hub. These copies are what the hub must have back after the
  // game closes.
  const Color sky = RenderSettings::ambientSkyColor(), equator = RenderSettings::ambientEquatorColor(),
              ground = RenderSettings::ambientGroundColor();
  const float density = RenderSettings::fogDensity();
  // A value to look for in the saved preferences further down: finding 55 there shows that the
  // baby was saved on the way into the game.
  values().EatPercent = 55;
  ASSERT_TRUE(OpenGamesDialog());

  // The frame the action runs in: the loading screen comes on, and at its end the baby is
  // saved and the scene asked for.
  ASSERT_TRUE(ClickUntil(c.button, [this] { return LoadingShown(); }));
  EXPECT_FALSE(FormShown(Forms::FORM_GAMES));
  EXPECT_EQ(Prefs::GetInt(MainPrefs::PREF_EAT_PERCENT), 55);
  EXPECT_TRUE(switcher().IsSmallGameOpened);
  // The same build index serves as the record of the last game played and as the key for finding
  // its scene.
  EXPECT_EQ(switcher().LastPlayedGame, c.buildIndex);
  // Only the hub's visible tree is switched off. Its scene stays loaded, as the check on
  // SCENE_MAIN after the next frame shows.
  EXPECT_FALSE(switcher().mainGame->activeSelf());
  // In this frame the scene has been asked for but is not there yet; a single further frame brings
  // it. Running a frame before this line would break the check.
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(c.buildIndex), nullptr);
  rt().Step();
  EXPECT_NE(SceneManager::GetSceneByBuildIndex(c.buildIndex), nullptr) << "loaded next to the hub";
  EXPECT_NE(SceneManager::GetSceneByBuildIndex(GameSwitcher::SCENE_MAIN), nullptr);
  EXPECT_FALSE(LoadingShown()) << "the game's first frame takes the loading screen down";

  // The game plays with the lighting, as racing and the kids room do.
  RenderSettings::SetFog(true);
  RenderSettings::SetFogDensity(0.08f);
  // Three different pure colours, so a colour that is left as it was, or put back in another's
  // place, shows up in the comparisons after the close.
  RenderSettings::SetAmbientSkyColor(Color::Rgb(255, 0, 0));
  RenderSettings::SetAmbientEquatorColor(Color::Rgb(0, 255, 0));
  RenderSettings::SetAmbientGroundColor(Color::Rgb(0, 0, 255));
  const int coins = values().Coins;
  ASSERT_TRUE(rt().Click("Button_Close_Game"));
  // Checked with no frames run after the click: this close control acts with the press, unlike the
  // hub's buttons, which wait for their animation.
  EXPECT_TRUE(switcher().mainGame->activeSelf());
  EXPECT_FALSE(switcher().IsSmallGameOpened);
  EXPECT_FALSE(RenderSettings::fog());
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), density);
  EXPECT_EQ(RenderSettings::ambientSkyColor(), sky);
  EXPECT_EQ(RenderSettings::ambientEquatorColor(), equator);
  EXPECT_EQ(RenderSettings::ambientGroundColor(), ground);
  EXPECT_EQ(values().Coins, coins) << "basketball pays the baby during play, nothing on leaving";
  // Leaving mirrors entering: the hub is back at once, while the game's scene is gone a frame
  // later.
  rt().Step();
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(c.buildIndex), nullptr);
  // An interstitial a second after the way back.
  platform::CallLog& ads = platform::SimulatedFirstAds::Current().callLog();
  // Brackets the delay: at 0.8 s no ad may have been asked for, and by 1.1 s exactly one must have
  // been.
  rt().Advance(0.8);
  EXPECT_EQ(ads.Count("ShowInterstitial"), 0);
  rt().Advance(0.3);
  EXPECT_EQ(ads.Count("ShowInterstitial"), 1);
  rt().Advance(1);
  // The hub's controls take presses again.
  EXPECT_TRUE(OpenGamesDialog());
}

TEST_F(HubClicksTest, InHubGamesSwitchOnOverTheVisibleHubAndCloseByTheirOwnControl) {
  // The in-hub way back asks for no interstitial; number guessing and the slot machine
  // ask for one themselves as they close.
  struct Case {
    const char* button;
    int game;
    const char* close;
    int interstitials;
  } cases[] = {{MainPrefs::BUTTON_GAME_BRAIN, GameSwitcher::GAME_BRAIN_GAME, "Button_Game_Brain_X", 1},
               {MainPrefs::BUTTON_GAME_TICTACTOE, GameSwitcher::GAME_TIC_TAC_TOE, "Button_Game_XO_X", 0},
               {EventsManager::BUTTON_GAME_SLOTS, EventsManager::GAME_SLOTS, "Button_Game_Baby_Win_X", 1}};
  StartHub();
  platform::CallLog& ads = platform::SimulatedFirstAds::Current().callLog();
  for (const Case& c : cases) {
    ASSERT_TRUE(OpenGamesDialog()) << c.button;
    // In-hub games are trees that already exist in the hub and are switched on, so the wait is for
    // the tree to become active and not for a scene to load.
    ASSERT_TRUE(ClickUntil(c.button, [&] { return switcher().games[c.game]->activeSelf(); })) << c.button;
    rt().Step();
    // Goes through all three trees, so a game left on from the row before would fail here as well
    // as a wrong one being opened.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(switcher().games[i]->activeSelf(), i == c.game) << c.button;
    EXPECT_TRUE(switcher().mainGame->activeSelf()) << "the hub stays visible";
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(FormShown(Forms::FORM_GAMES));
    EXPECT_TRUE(switcher().IsSmallGameOpened);
    EXPECT_EQ(switcher().LastPlayedGame, c.game);
    // The game covers the hub: the hub's controls beneath take no press.
    ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_GAMES));
    // The click above succeeds even though the button is covered: it reports that the control was
    // found on screen, not that it took the press. The closed dialog is what proves the press was
    // lost.
    rt().Advance(0.5);
    EXPECT_FALSE(FormShown(Forms::FORM_GAMES));

    // The log keeps counting across the rows, so each row compares with its own start. After the
    // first row's ad the count is 1, and tic-tac-toe must leave it at 1.
    const int shown = ads.Count("ShowInterstitial");
    ASSERT_TRUE(ClickUntil(c.close, [this] { return !switcher().IsSmallGameOpened; })) << c.close;
    for (auto& tree : switcher().games) EXPECT_FALSE(tree->activeSelf());
    // Longer than the one-second delay on the way back from a scene game, so a row expecting 0
    // would also catch an ad asked for that late.
    rt().Advance(1.5);
    EXPECT_EQ(ads.Count("ShowInterstitial") - shown, c.interstitials) << c.close;
    rt().Advance(AdMobInterstitialAd::REQUEST_AD_DELAY);  // the cool-down after a shown one
  }
}

TEST_F(HubClicksTest, OnlyTheLastPressedGameOpens) {
  StartHub();
  ASSERT_TRUE(OpenGamesDialog());
  ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_GAME_RACING));
  // Pressed with no frames between the two, so racing's action is still waiting for its click
  // animation when this press takes its place.
  ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_GAME_BRAIN));
  ASSERT_TRUE(rt().RunUntil([this] { return switcher().IsSmallGameOpened; }, 2));
  // An extra second, so that racing would have time to open if its action had only been delayed.
  rt().Advance(1);
  EXPECT_EQ(switcher().LastPlayedGame, GameSwitcher::GAME_BRAIN_GAME);
  EXPECT_TRUE(switcher().games[GameSwitcher::GAME_BRAIN_GAME]->activeSelf());
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(GameSwitcher::SCENE_RACING), nullptr);
  EXPECT_FALSE(LoadingShown());
  // The sound belongs to the press and not to the action, so the dropped racing press is counted
  // too.
  EXPECT_EQ(Played("ui_click"), 3) << "the games button and both game buttons";
}

// What the test puts in the control's way. Dialog and LoadingScreen lay something over it,
// Disabled switches the button itself off, and Nothing adds no obstacle, for a control whose own
// dialog is closed.
enum class Cover { Nothing, Dialog, LoadingScreen, Disabled };

struct NoReactionCase {
  const char* name;
  Cover cover;
  const char* control;
  int dialog;      // the dialog the control would open
  bool reachable;  // rt.Click finds the control on screen
};

class NoReactionTest : public HubTest, public ::testing::WithParamInterface<NoReactionCase> {};

// Whatever the cause, the outcome must be the same: no dialog, no game and no click sound. Only
// what Click returns differs between the cases.
TEST_P(NoReactionTest, AControlThatIsCoveredInactiveOrDisabledDoesNothing) {
  const NoReactionCase& c = GetParam();
  StartHub();
  switch (c.cover) {
    case Cover::Nothing: break;
    case Cover::Dialog: forms().ShowForm(Forms::FORM_ABOUT); break;
    case Cover::LoadingScreen: switcher().loading->SetActive(true); break;
    case Cover::Disabled: values().EnableGUIButton(false, CharacterValues::BUTTON_GAMES); break;
  }
  EXPECT_EQ(rt().Click(c.control), c.reachable);
  // The games dialog opens within a second of a press that is taken, so a dialog still missing
  // after this wait is not merely late.
  rt().Advance(1);
  EXPECT_FALSE(FormShown(c.dialog));
  EXPECT_FALSE(switcher().IsSmallGameOpened);
  EXPECT_EQ(Played("ui_click"), 0) << "the dispatcher never heard of it";
}

// The first three controls are on screen and can be clicked though they do not react. The last is
// inside a dialog that is not open, so Click finds nothing to press.
INSTANTIATE_TEST_SUITE_P(
    Hub, NoReactionTest,
    ::testing::Values(
        NoReactionCase{"UnderADialog", Cover::Dialog, MainPrefs::BUTTON_GAMES, Forms::FORM_GAMES, true},
        NoReactionCase{"UnderTheLoadingScreen", Cover::LoadingScreen, MainPrefs::BUTTON_RARING, Forms::FORM_RATE, true},
        NoReactionCase{"Disabled", Cover::Disabled, MainPrefs::BUTTON_GAMES, Forms::FORM_GAMES, true},
        NoReactionCase{"InAClosedDialog", Cover::Nothing, MainPrefs::BUTTON_GAME_TICTACTOE, Forms::FORM_GAMES, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubClicksTest, AGameButtonHiddenDuringItsClickNeverOpensItsGame) {
  StartHub();
  ASSERT_TRUE(OpenGamesDialog());
  ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_GAME_RACING));
  // Three frames in, the press has been taken but its action has not yet run, which is the moment
  // this test needs.
  rt().Step(3);
  gamesManager().HideAllGames();
  rt().Advance(1);
  // Showing the buttons again and waiting 2 s more tells a cancelled action from a postponed one:
  // a game that opened now would fail the checks below.
  gamesManager().ShowAllGames();
  rt().Advance(2);
  EXPECT_FALSE(switcher().IsSmallGameOpened);
  EXPECT_FALSE(LoadingShown());
}

TEST_F(HubClicksTest, LevelUpCloseCreditsTheRewardAndClosesTheDialog) {
  StartHub();
  values().UpdateXP(100);
  ASSERT_TRUE(FormShown(Forms::FORM_LEVEL_UP));
  rt().Advance(0.3);  // the dialog has grown to its size
  const int coins = values().Coins;
  // The reward arrives while the dialog is still closing, so the wait is for the coins, and the
  // closing sound and state can be checked straight after it.
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_LEVEL_UP_FORM_X, [&] { return values().Coins == coins + 100; }));
  EXPECT_EQ(Played("ui_form_close"), 1);
  EXPECT_EQ(StateOf(forms().forms[Forms::FORM_LEVEL_UP].get()), "Close");
  rt().Advance(0.6);
  EXPECT_FALSE(FormShown(Forms::FORM_LEVEL_UP));
  // The balance is read again once the dialog is gone, as the end of the closing must not pay a
  // second time.
  EXPECT_EQ(values().Coins, coins + 100);
}

// What lies over the hub when the back key is pressed.
enum class Open { Nothing, GamesDialog, InHubGame, SceneGame };

struct BackKeyCase {
  const char* name;
  Open open;
  bool exitDialog;
};

class BackKeyTest : public HubTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeyTest, TheExitDialogOpensOnlyOverTheBareHub) {
  const BackKeyCase& c = GetParam();
  StartHub();
  // Both kinds of game are reached through the games dialog, so every case but the bare hub opens
  // it first.
  if (c.open != Open::Nothing) {
    ASSERT_TRUE(OpenGamesDialog());
  }
  if (c.open == Open::InHubGame) {
    ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_GAME_TICTACTOE, [this] { return switcher().IsSmallGameOpened; }));
  }
  if (c.open == Open::SceneGame) {
    ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_GAME_DOTS, [this] { return switcher().IsSmallGameOpened; }));
  }
  // Lets a game finish coming on: a scene game's scene is loaded only in the frame after the
  // switcher reports it open.
  rt().Step(2);
  rt().PressKey(engine::KeyCode::Escape);
  rt().Step();
  EXPECT_EQ(FormShown(Forms::FORM_EXIT), c.exitDialog);
}

INSTANTIATE_TEST_SUITE_P(Hub, BackKeyTest,
                         ::testing::Values(BackKeyCase{"BareHub", Open::Nothing, true},
                                           BackKeyCase{"GamesDialogShown", Open::GamesDialog, false},
                                           BackKeyCase{"InHubGameOpen", Open::InHubGame, false},
                                           BackKeyCase{"SceneGameOpen", Open::SceneGame, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubClicksTest, StayClosesTheExitDialogAndTheBackKeyOpensItAgain) {
  StartHub();
  rt().PressKey(engine::KeyCode::Escape);
  ASSERT_TRUE(FormShown(Forms::FORM_EXIT));
  EXPECT_EQ(StateOf(forms().forms[Forms::FORM_EXIT].get()), "Open");
  rt().Advance(0.3);
  // Waits for the start of the closing and not for its end, so that the next key press falls while
  // the dialog is still on its way out.
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_FORM_X, [this] { return forms().isClosingForm; }));
  EXPECT_EQ(Played("ui_form_close"), 1);
  EXPECT_EQ(StateOf(forms().forms[Forms::FORM_EXIT].get()), "Close");
  rt().PressKey(engine::KeyCode::Escape);
  EXPECT_TRUE(FormShown(Forms::FORM_EXIT)) << "still closing: the key is refused";
  ASSERT_TRUE(rt().RunUntil([this] { return !forms().IsFormShowed(); }, 1));
  // The refused key press must not be kept for later: once the closing is over, the dialog stays
  // shut until the key is pressed anew.
  EXPECT_FALSE(FormShown(Forms::FORM_EXIT));
  rt().PressKey(engine::KeyCode::Escape);
  EXPECT_TRUE(FormShown(Forms::FORM_EXIT));
}

}  // namespace
}  // namespace game::testing
