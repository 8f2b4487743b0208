// The launch dialogs: how to play on the first run, then the rate prompt on every third
// launch until the player has rated through it.
#include "game/baby_home/rating_manager.h"

#include <nlohmann/json.hpp>

#include "engine/prefs/prefs.h"
#include "engine/resources/settings.h"
#include "hub_fixture.h"
#include "platform/device/url_opener.h"

namespace game::testing {
namespace {

using engine::Prefs;

class RatingManagerTest : public HubTest {
 protected:
  RatingManagerTest() { launchDialogs = true; }
  // One launch: which launch dialog it shows, and the counter it leaves.
  struct Launch {
    bool howToPlay;
    bool rate;
    int counter;
  };
  Launch NextLaunch() {
    StartHub();
    rt().Step();
    Launch launch{FormShown(Forms::FORM_HOW_TO_PLAY), FormShown(Forms::FORM_RATE),
                  Prefs::GetInt(MainPrefs::PREF_LEVEL_RATING_COUNT, -1)};
    QuitHub();
    return launch;
  }
  bool RateButtonShown() { return rt().Find(MainPrefs::BUTTON_RARING) != nullptr; }
  // A launch whose rate prompt is due, and the player taps "Rate".
  void RateOnThePrompt() {
    Prefs::SetInt(MainPrefs::PREF_FIRST_TIME_HOW_TO_PLAY, 1);
    LoadHub();
    rt().Step();
    ASSERT_TRUE(FormShown(Forms::FORM_RATE));
    rt().Advance(0.3);
    ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_RATE_OK, [this] { return forms().isClosingForm; }));
  }
};

TEST_F(RatingManagerTest, TheFirstRunTeachesThenEveryThirdLaunchAsksForARating) {
  const Launch expected[] = {{true, false, -1}, {false, true, 1},  {false, false, 2},
                             {false, false, 0}, {false, true, 1}, {false, false, 2}};
  for (const Launch& e : expected) {
    const Launch got = NextLaunch();
    EXPECT_EQ(got.howToPlay, e.howToPlay);
    EXPECT_EQ(got.rate, e.rate);
    EXPECT_EQ(got.counter, e.counter);
  }
}

TEST_F(RatingManagerTest, ACounterOutOfRangeWrapsSoThePromptComesBack) {
  for (int stored : {7, -3}) {
    StartRuntime();
    Prefs::SetInt(MainPrefs::PREF_FIRST_TIME_HOW_TO_PLAY, 1);
    Prefs::SetInt(MainPrefs::PREF_LEVEL_RATING_COUNT, stored);
    LoadHub();
    rt().Step();
    EXPECT_FALSE(FormShown(Forms::FORM_RATE)) << stored;
    EXPECT_EQ(Prefs::GetInt(MainPrefs::PREF_LEVEL_RATING_COUNT), 0) << stored;
    QuitHub();
    EXPECT_TRUE(NextLaunch().rate) << stored;
  }
}

TEST_F(RatingManagerTest, RatingOpensTheStorePageAndEndsThePromptForGood) {
  StartRuntime();
  RateOnThePrompt();
  EXPECT_EQ(platform::UrlOpener::Current().opened(),
            (std::vector<std::string>{"market://details?id=" + engine::Settings::GetString("store.appId")}));
  EXPECT_EQ(Prefs::GetInt(MainPrefs::PREF_LEVEL_RATING), 1);
  EXPECT_FALSE(RateButtonShown());
  QuitHub();
  for (int i = 0; i < 3; ++i) {
    StartHub();
    rt().Step();
    EXPECT_FALSE(FormShown(Forms::FORM_RATE));
    EXPECT_FALSE(RateButtonShown());
  }
}

// A build whose store kind is unknown has no rating page: nothing opens, so the player
// has not rated and the rate button stays.
TEST_F(RatingManagerTest, WithoutARatingPageThePlayerIsNotMarkedAsRated) {
  StartRuntime();
  engine::Settings::Set("store.kind", 7);
  RateOnThePrompt();
  EXPECT_TRUE(platform::UrlOpener::Current().opened().empty());
  EXPECT_FALSE(Prefs::HasKey(MainPrefs::PREF_LEVEL_RATING));
  EXPECT_TRUE(RateButtonShown());
}

}  // namespace
}  // namespace game::testing
