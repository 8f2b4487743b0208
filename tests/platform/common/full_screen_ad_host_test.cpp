/*
 * Checks the host that holds the one full-screen ad on screen: who is told when it opens and ends,
 * how its timer works, and how it can take the focus from the app. The presenter and the finish
 * callbacks write to the same list, so their order can be compared as well.
 */
#include "platform/common/full_screen_ad_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/testing/test_runtime.h"
#include "platform/services.h"

namespace platform {
namespace {

class FocusWatcher : public engine::Behaviour {
 public:
  std::vector<bool> changes;
  void OnApplicationFocus(bool focused) override { changes.push_back(focused); }
};

class FullScreenAdHostTest : public ::testing::Test {
 protected:
  FullScreenAdHostTest() : host(Services::AdScreen()) {
    // An event other than Opened is recorded as closed.
    host.SetPresenter([this](AdPresenterEvent event, const ShownAd& ad) {
      seen.push_back((event == AdPresenterEvent::Opened ? "opened " : "closed ") + ad.adUnitId);
    });
  }
  std::function<void(bool)> Recording(const std::string& unit) {
    return [this, unit](bool watched) { seen.push_back("finished " + unit + (watched ? " watched" : " early")); };
  }

  engine::TestRuntime rt;
  FullScreenAdHost& host;
  std::vector<std::string> seen;
};

TEST_F(FullScreenAdHostTest, PresenterIsToldOfOpenAndCloseAndOneAdShowsAtATime) {
  host.SetAutoFinish(false);
  ASSERT_TRUE(host.Open({"first", "rewarded", "unit-1"}, Recording("unit-1")));
  // The refused ad must leave no trace: neither the presenter nor its finish callback is called,
  // as the list below shows.
  EXPECT_FALSE(host.Open({"second", "rewarded", "unit-2"}, Recording("unit-2")));
  EXPECT_EQ(host.showing()->adUnitId, "unit-1");
  rt.Advance(5);
  EXPECT_TRUE(host.IsShowing()) << "auto-finish is off";
  EXPECT_TRUE(host.Finish(false));
  // Nothing is on screen any more, so a second Finish returns false and calls nothing.
  EXPECT_FALSE(host.Finish(true));
  EXPECT_EQ(seen, (std::vector<std::string>{"opened unit-1", "closed unit-1", "finished unit-1 early"}));
}

TEST_F(FullScreenAdHostTest, AnAdFinishedEarlyDoesNotCutTheNextOneShort) {
  host.SetAutoFinish(true, 1.0, true);
  host.Open({"first", "interstitial", "unit-1"}, Recording("unit-1"));
  rt.Advance(0.5);
  host.Finish(false);
  host.Open({"first", "interstitial", "unit-2"}, Recording("unit-2"));
  // At 1.2 s the first ad's timer would have run out at 1.0 s, but the second has been open for
  // only 0.7 s. The next advance brings it to 1.1 s, past its own limit.
  rt.Advance(0.7);
  EXPECT_TRUE(host.IsShowing()) << "the first ad's timer closed the second";
  rt.Advance(0.4);
  EXPECT_FALSE(host.IsShowing());
  EXPECT_EQ(seen.back(), "finished unit-2 watched");
}

TEST_F(FullScreenAdHostTest, WhenConfiguredTheAppLosesFocusWhileTheAdIsOnScreen) {
  auto* watcher = engine::GameObject::Create("Watcher")->AddComponent<FocusWatcher>();
  // Gives the new component a frame before the ad opens.
  rt.Step();
  host.SetAutoFinish(false);
  host.SetChangesFocus(true);
  host.Open({"first", "rewarded", "unit-1"}, Recording("unit-1"));
  EXPECT_TRUE(watcher->changes.empty()) << "focus changed inside the call";
  rt.Step();
  EXPECT_EQ(watcher->changes, (std::vector<bool>{false}));
  host.Finish(true);
  rt.Step();
  EXPECT_EQ(watcher->changes, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace platform
