// The window's placeholder for full-screen ads: a countdown to the end, or "Close".
#include "game/ads_services/ad_placeholder_screen.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/game_object.h"
#include "engine/testing/test_runtime.h"
#include "engine/time/time.h"
#include "platform/services.h"

namespace game {
namespace {

class AdPlaceholderScreenTest : public ::testing::Test {
 protected:
  // The runtime is declared first and so is built first; the host is looked up and the screen
  // created with it in place.
  AdPlaceholderScreenTest() : host(platform::Services::AdScreen()) {
    screen = engine::GameObject::Create("Ads")->AddComponent<AdPlaceholderScreen>();
  }
  void Open(const char* format) {
    ASSERT_TRUE(host.Open({"first", format, "unit"}, [this](bool watched) { finished = watched; }));
  }
  // The canvas may still be null, which counts as not shown.
  bool Shown() const { return screen->canvas && screen->canvas->activeSelf(); }

  engine::TestRuntime rt;
  platform::FullScreenAdHost& host;
  AdPlaceholderScreen* screen = nullptr;
  // Empty until the ad ends, then true for watched and false for closed early.
  std::optional<bool> finished;
};

TEST_F(AdPlaceholderScreenTest, HeadlessItStaysOffAndThePlatformFinishesTheAd) {
  rt.Step();
  EXPECT_FALSE(screen->installed);
  // Without Install the screen takes no part, and the host ends the ad by itself.
  Open("rewarded");
  EXPECT_FALSE(Shown());
  rt.Advance(1.5);
  EXPECT_EQ(finished, true) << "the platform's auto-finish";
}

TEST_F(AdPlaceholderScreenTest, WatchingTheCountdownToItsEndFinishesTheAdAsWatched) {
  screen->Install();
  screen->seconds = 3;
  Open("rewarded");
  ASSERT_TRUE(Shown());
  EXPECT_EQ(screen->countdown->text, "The ad ends in 3 s");
  EXPECT_NE(screen->title->text.find("reward"), std::string::npos);
  engine::Time::SetTimeScale(0);
  // 2.1 of 3 seconds leave 0.9, which the countdown rounds up to 1.
  rt.Advance(2.1);
  EXPECT_EQ(screen->countdown->text, "The ad ends in 1 s") << "real time, even with the game clock stopped";
  // Tests that no result has arrived; an optional holding false would fail here.
  EXPECT_FALSE(finished);
  rt.Advance(1);
  EXPECT_EQ(finished, true);
  EXPECT_FALSE(Shown());
}

TEST_F(AdPlaceholderScreenTest, CloseEndsTheAdEarly) {
  screen->Install();
  Open("interstitial");
  EXPECT_EQ(screen->title->text, "Advertisement");
  rt.Step();
  ASSERT_TRUE(rt.Click(AdPlaceholderScreen::BUTTON_AD_CLOSE));
  rt.Step();
  EXPECT_EQ(finished, false);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(host.IsShowing());
}

TEST_F(AdPlaceholderScreenTest, GoingAwayClosesTheAdItShows) {
  screen->Install();
  Open("rewarded");
  // The result is expected without a step in between: destroying the screen has to end the ad at
  // once, as not watched, and free the host.
  engine::DestroyImmediate(screen->gameObject());
  EXPECT_EQ(finished, false);
  EXPECT_FALSE(host.IsShowing());
}

}  // namespace
}  // namespace game
