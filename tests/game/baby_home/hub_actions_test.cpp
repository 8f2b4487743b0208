// What the hub's controls do, pressed as a player would: each control, from where the
// player finds it, and what the player sees come of it (a dialog, a purchase, a page
// opened, an ad asked for, the app sent away).
#include <functional>

#include "engine/resources/settings.h"
#include "game/baby_home/leaderboard_overlay.h"
#include "game/baby_home/main_scene_switcher.h"
#include "hub_fixture.h"
#include "platform/ads_first/simulated_first_ads.h"
#include "platform/device/simulated_device.h"
#include "platform/device/url_opener.h"

namespace game::testing {
namespace {

// Declared ahead because the two types need each other: an ActionCase check takes a HubActionsTest
// reference, and the fixture takes ActionCase as its parameter type. A reference needs only the
// name, so the definition can follow.
class HubActionsTest;

// One row of the table below. The name becomes the end of the test's name, so it must be unique in
// the table and hold only letters, digits and underscores, as GoogleTest requires.
struct ActionCase {
  const char* name;
  // The dialog the control is in, opened first; -1: on the hub's screen.
  int in;
  const char* control;
  // Holds once the control has acted.
  std::function<bool(HubActionsTest&)> seen;
};

// The table's checks are lambdas outside the class, so they cannot reach the protected helpers of
// HubTest. These public wrappers pass on what they need.
class HubActionsTest : public HubTest, public ::testing::WithParamInterface<ActionCase> {
 public:
  bool Shown(int dialog) { return FormShown(dialog); }
  bool Shown(const char* object) { return rt().Find(object) != nullptr; }
  CharacterValues& Values() { return values(); }
  Main& Hub() { return main(); }
  GameSwitcher& Switcher() { return switcher(); }
  bool Toast() { return ToastShown(); }
  // The stocks as the control was pressed.
  int milkBefore = 0;
  int diapersBefore = 0;
  // Looks for an exact match anywhere in the list of opened addresses, so other pages opened
  // before or after do not matter, but one differing character does.
  static bool Opened(const std::string& url) {
    const auto& opened = platform::UrlOpener::Current().opened();
    return std::find(opened.begin(), opened.end(), url) != opened.end();
  }
  // Builds a check for the table. The index is captured by value because the check runs long after
  // this call has returned; a reference would dangle by then.
  static std::function<bool(HubActionsTest&)> Dialog(int index) {
    return [index](HubActionsTest& t) { return t.Shown(index); };
  }
  static std::function<bool(HubActionsTest&)> Page(std::string url) {
    return [url](HubActionsTest&) { return Opened(url); };
  }
};

TEST_P(HubActionsTest, TheControlActsAsThePlayerExpects) {
  const ActionCase& c = GetParam();
  StartHub();
  rt().Advance(1);  // the ads have loaded
  if (c.in >= 0) {
    // The dialog is opened by a direct call, so a case does not depend on the button that leads
    // there. The 0.3 s are the wait OpenGamesDialog uses for a dialog to grow to its size.
    forms().ShowForm(c.in);
    rt().Advance(0.3);
  }
  // Read after the dialog is open and just before the press, so the purchase rows measure this
  // press alone: with 3 bottles here, BuyMilk passes at 4 and at no other count.
  milkBefore = values().MilkCount;
  diapersBefore = values().DiaperCount;
  ASSERT_TRUE(rt().Click(c.control)) << c.control;
  // The action may come some frames after the press, so the check is polled for up to 2 s instead
  // of being read once.
  EXPECT_TRUE(rt().RunUntil([&] { return c.seen(*this); }, 2)) << c.control;
}

// RateOk appends this to the store address, and Opened compares whole strings, so it has to equal
// the id the hub puts in its link.
const std::string STORE_ID = "com.quillsey.bimbly";

// Rows with -1 press a control on the hub's own screen; the others have their dialog opened first.
// The closing lambda names the tests, so one row runs as
// Hub/HubActionsTest.TheControlActsAsThePlayerExpects/BuyMilk.
INSTANTIATE_TEST_SUITE_P(
    Hub, HubActionsTest,
    ::testing::Values(
        ActionCase{"Games", -1, MainPrefs::BUTTON_GAMES, HubActionsTest::Dialog(Forms::FORM_GAMES)},
        ActionCase{"Shop", -1, MainPrefs::BUTTON_SHOP, HubActionsTest::Dialog(Forms::FORM_SHOP)},
        ActionCase{"About", -1, MainPrefs::BUTTON_ABOUT, HubActionsTest::Dialog(Forms::FORM_ABOUT)},
        ActionCase{"Rating", -1, MainPrefs::BUTTON_RARING, HubActionsTest::Dialog(Forms::FORM_RATE)},
        ActionCase{"GameExit", -1, MainPrefs::BUTTON_GAME_EXIT, HubActionsTest::Dialog(Forms::FORM_EXIT)},
        ActionCase{"Share", -1, MainPrefs::BUTTON_SHARE, HubActionsTest::Dialog(Forms::FORM_SHARE)},
        ActionCase{"FreeCoins", -1, MainPrefs::BUTTON_FREE_COINS,
                   [](HubActionsTest& t) { return t.Shown("Full_Screen_Question"); }},
        ActionCase{"BuyMilk", Forms::FORM_SHOP, MainPrefs::BUTTON_BUY_MILK,
                   [](HubActionsTest& t) { return t.Values().MilkCount == t.milkBefore + 1; }},
        ActionCase{"BuyDiaper", Forms::FORM_SHOP, MainPrefs::BUTTON_BUY_DIAPER,
                   [](HubActionsTest& t) { return t.Values().DiaperCount == t.diapersBefore + 1; }},
        ActionCase{"Sleep", -1, MainPrefs::BUTTON_SLEEP, [](HubActionsTest& t) { return t.Values().SleepStatus; }},
        ActionCase{"Bathroom", -1, MainPrefs::BUTTON_BATHROOM,
                   [](HubActionsTest& t) { return t.Hub().m_MainSceneSwitcher->bathroomScene->activeSelf(); }},
        ActionCase{"FormGamesX", Forms::FORM_GAMES, MainPrefs::BUTTON_FORM_GAMES_X,
                   [](HubActionsTest& t) { return !t.Shown(Forms::FORM_GAMES); }},
        ActionCase{"KidsRoom", Forms::FORM_GAMES, MainPrefs::BUTTON_GAME_KIDS_ROOM,
                   [](HubActionsTest& t) { return t.Switcher().IsSmallGameOpened; }},
        ActionCase{"HowToPlay", Forms::FORM_ABOUT, MainPrefs::BUTTON_HOW_TO_PLAY,
                   HubActionsTest::Dialog(Forms::FORM_HOW_TO_PLAY)},
        ActionCase{"Profile", Forms::FORM_ABOUT, MainPrefs::BUTTON_PROFILE_PICTURE,
                   [](HubActionsTest& t) { return t.Shown(LeaderboardOverlay::CANVAS_LEADERBOARD); }},
        ActionCase{"Instagram", Forms::FORM_ABOUT, MainPrefs::BUTTON_INSTAGRAM,
                   HubActionsTest::Page("https://www.instagram.com/quillsey")},
        ActionCase{"MoreGames", Forms::FORM_ABOUT, MainPrefs::BUTTON_MORE_GAMES,
                   HubActionsTest::Page("market://search?q=pub:\"Quillsey\"")},
        ActionCase{"PrivacyPolicy", Forms::FORM_ABOUT, MainPrefs::BUTTON_PRIVACY_POLICY,
                   HubActionsTest::Page("https://www.quillsey.example/privacy")},
        ActionCase{"RateOk", Forms::FORM_RATE, MainPrefs::BUTTON_RATE_OK,
                   HubActionsTest::Page("market://details?id=" + STORE_ID)},
        ActionCase{"ExitOk", Forms::FORM_EXIT, MainPrefs::BUTTON_EXIT_OK,
                   [](HubActionsTest&) {
                     // Exactly one call is wanted: with two recorded, the check is false.
                     return platform::SimulatedDevice::Current().callLog().Count("MoveTaskToBack") == 1;
                   }},
        ActionCase{"FormX", Forms::FORM_ABOUT, MainPrefs::BUTTON_FORM_X,
                   [](HubActionsTest& t) { return !t.Shown(Forms::FORM_ABOUT); }}),
    [](const auto& info) { return std::string(info.param.name); });

using HubControlsTest = HubTest;

// The video offer's play control asks the network for the video.
TEST_F(HubControlsTest, TheOffersPlayControlAsksForAVideo) {
  StartHub();
  rt().Advance(1);
  ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_FREE_COINS));
  rt().Step();
  ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_QUESTION_PLAY_AD));
  // Counted straight after the click with no frames run in between, so the request has to go out
  // with the press itself.
  EXPECT_EQ(platform::SimulatedFirstAds::Current().callLog().Count("ShowRewarded"), 1);
}

TEST_F(HubControlsTest, TheLevelUpRewardIsPaidOnceHoweverOftenItsCloseIsPressed) {
  StartHub();
  values().UpdateXP(100);
  ASSERT_TRUE(FormShown(Forms::FORM_LEVEL_UP));
  rt().Advance(0.3);
  // The balance is taken with the dialog already open, so the 100 coins looked for next come from
  // closing it.
  const int coins = values().Coins;
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_LEVEL_UP_FORM_X, [&] { return values().Coins == coins + 100; }));
  // Pressed again while the dialog closes: that press's action lands during the close, or
  // just after it.
  for (double wait : {0.0, 0.25}) {
    rt().Advance(wait);
    // The result is ignored on purpose of the loop: the control may or may not still be there. The
    // first press follows at once, the second 0.25 s later.
    rt().Click(MainPrefs::BUTTON_LEVEL_UP_FORM_X);
  }
  // Leaves time for a late action of the extra presses to land. Paid twice, the balance would
  // stand at coins + 200 and the last check would fail.
  rt().Advance(1.5);
  EXPECT_FALSE(FormShown(Forms::FORM_LEVEL_UP));
  EXPECT_EQ(values().Coins, coins + 100);
}

}  // namespace
}  // namespace game::testing
