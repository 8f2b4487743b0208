/*
 * Drives the simulated first ad network frame by frame and checks when and in which order its
 * callbacks arrive. A load or show call only queues its answer, so the tests call it, move the
 * runtime on with Step or Advance, and then compare the recorded events, which carry the frame
 * number they arrived in. Interstitial, rewarded and banner ads share one simulator and one
 * full-screen host, both reached through Current(), and an ad on screen stays there until
 * FinishShowing or the host's timer ends it.
 */
#include "platform/ads_first/simulated_first_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/test_runtime.h"
#include "platform/common/full_screen_ad_host.h"
#include "platform/services.h"

namespace platform {
namespace {

const AdRequest REQUEST{{"baby"}};

class SimulatedFirstAdsTest : public ::testing::Test {
 protected:
  // With no latency, an answer is due on the next Step, and with auto-finish off, an ad stays open
  // until the test ends it. Tests that check either timing set their own values.
  SimulatedFirstAdsTest() : ads(SimulatedFirstAds::Current()) {
    ads.SetLatency(0);
    FullScreenAdHost::Current().SetAutoFinish(false);
  }

  // Every event is recorded with the frame it arrived in.
  void Note(const std::string& what) { events.push_back(what + "@" + std::to_string(rt.runtime().clock().frameCount)); }
  // The tag goes in front of each event name, so two ads can record into the same list and still
  // be told apart. It is captured by value because the callbacks run after this call has returned.
  FullScreenEvents Recording(const std::string& tag = "") {
    return {[this, tag] { Note(tag + "opened"); }, [this, tag] { Note(tag + "impression"); },
            [this, tag] { Note(tag + "closed"); },
            [this, tag](const AdError& e) { Note(tag + "failedToShow:" + e.message); }};
  }
  // The callback writes to the local `ad` by reference, so the answer has to arrive in the one
  // Step before the return. That holds only while the latency is zero; a later answer would write
  // to a variable that no longer exists. A failed load returns null.
  std::shared_ptr<FirstInterstitialAd> LoadInterstitial() {
    std::shared_ptr<FirstInterstitialAd> ad;
    ads.LoadInterstitial(
        "unit-i", REQUEST, [&](auto loaded) { ad = loaded; }, nullptr);
    rt.Step();
    return ad;
  }
  std::shared_ptr<FirstRewardedAd> LoadRewarded() {
    std::shared_ptr<FirstRewardedAd> ad;
    ads.LoadRewarded(
        "unit-r", REQUEST, [&](auto loaded) { ad = loaded; }, nullptr);
    rt.Step();
    return ad;
  }
  long Frame() { return rt.runtime().clock().frameCount; }
  std::string At(const std::string& what, long frame) const { return what + "@" + std::to_string(frame); }

  // Members are built in the order they are declared, so the runtime exists before Current() is
  // called to bind `ads`.
  engine::TestRuntime rt;
  SimulatedFirstAds& ads;
  std::vector<std::string> events;
};

TEST_F(SimulatedFirstAdsTest, ServicesReachTheSimulator) { EXPECT_EQ(&Services::AdsFirst(), &ads); }

TEST_F(SimulatedFirstAdsTest, LoadAnswersOnALaterFrameAfterTheLatency) {
  ads.SetLatency(0.5);
  bool loaded = false;
  ads.LoadInterstitial(
      "unit-i", REQUEST, [&](auto ad) { loaded = ad != nullptr; }, nullptr);
  EXPECT_FALSE(loaded);
  // The two advances fall on either side of the latency: 0.45 s is still short of 0.5 s, and 0.55
  // s in total is past it.
  rt.Advance(0.45);
  EXPECT_FALSE(loaded);
  rt.Advance(0.1);
  EXPECT_TRUE(loaded);
}

TEST_F(SimulatedFirstAdsTest, LoadFailuresReachTheFailureCallbackOnly) {
  struct Case {
    const char* name;
    bool fill;
    std::string unit;
    FirstAdsError expected;
  };
  const Case cases[] = {{"no fill", false, "unit-i", FirstAdsError::NoFill},
                        {"empty unit id", true, "", FirstAdsError::InvalidRequest}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fill is set for each case, so the empty unit id is tried with fill on and can fail only
    // because of the id.
    ads.SetFill(c.fill);
    int loaded = 0;
    std::vector<FirstAdsError> failures;
    ads.LoadInterstitial(
        c.unit, REQUEST, [&](auto) { ++loaded; }, [&](const AdError& e) { failures.push_back(e.code); });
    ads.LoadRewarded(
        c.unit, REQUEST, [&](auto) { ++loaded; }, [&](const AdError& e) { failures.push_back(e.code); });
    EXPECT_TRUE(failures.empty()) << "answered inside the call";
    rt.Step();
    EXPECT_EQ(loaded, 0);
    // One failure comes from the interstitial load and one from the rewarded load, both with the
    // same code.
    EXPECT_EQ(failures, (std::vector<FirstAdsError>{c.expected, c.expected}));
  }
}

TEST_F(SimulatedFirstAdsTest, InterstitialShowsOpenedImpressionThenClosedAndOnlyOnce) {
  auto ad = LoadInterstitial();
  ASSERT_TRUE(ad && ad->CanShow());
  ad->Show(Recording());
  // Taken before the next Step, so it is the frame of the Show call itself. If it is 10, opened
  // and impression are expected at 11 and closed at 12.
  const long shown = Frame();
  // Show takes effect at once on the state: the ad is used up and the screen is taken before the
  // opened event has arrived.
  EXPECT_FALSE(ad->CanShow());
  EXPECT_TRUE(ads.IsShowing());
  rt.Step();
  EXPECT_EQ(events, (std::vector<std::string>{At("opened", shown + 1), At("impression", shown + 1)}));
  ASSERT_TRUE(ads.FinishShowing(false));
  EXPECT_FALSE(ads.IsShowing());
  rt.Step();
  EXPECT_EQ(events.back(), At("closed", shown + 2));

  events.clear();
  // A second Show of a used ad is answered through failedToShow on the next frame, and the screen
  // stays free.
  ad->Show(Recording());
  rt.Step();
  EXPECT_EQ(events, (std::vector<std::string>{At("failedToShow:The ad has already been shown.", Frame())}));
  EXPECT_FALSE(ads.IsShowing());
}

TEST_F(SimulatedFirstAdsTest, RewardComesBeforeClosedOnlyWhenWatchedToTheEnd) {
  for (bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    events.clear();
    auto ad = LoadRewarded();
    ASSERT_TRUE(ad);
    ad->Show(Recording(), [&](const Reward&) { Note("reward"); });
    rt.Step();
    ads.FinishShowing(watched);
    rt.Step();
    // Read after the second Step, so the opening events belong to the frame before it. The reward
    // and closed share frame f, and the comparison of the whole list fixes their order.
    const long f = Frame();
    std::vector<std::string> expected = {At("opened", f - 1), At("impression", f - 1)};
    if (watched) expected.push_back(At("reward", f));
    expected.push_back(At("closed", f));
    EXPECT_EQ(events, expected);
  }
}

TEST_F(SimulatedFirstAdsTest, ShownAdAutoFinishesWatchedAfterTheConfiguredTime) {
  // Replaces the setting from the constructor: the ad now ends by itself after 1.0 s and counts as
  // watched. At 0.9 s it is still showing, at 1.1 s it is gone.
  FullScreenAdHost::Current().SetAutoFinish(true, 1.0, true);
  auto ad = LoadRewarded();
  ad->Show(Recording(), [&](const Reward&) { Note("reward"); });
  rt.Advance(0.9);
  EXPECT_TRUE(ads.IsShowing());
  rt.Advance(0.2);
  EXPECT_FALSE(ads.IsShowing());
  // Gives the events of the automatic finish one more frame to arrive before they are counted.
  rt.Step();
  ASSERT_EQ(events.size(), 4u);
  // Only the start of the text is compared, because the frame number after it depends on how many
  // frames Advance ran.
  EXPECT_EQ(events[2].substr(0, 6), "reward");
  EXPECT_EQ(events[3].substr(0, 6), "closed");
}

TEST_F(SimulatedFirstAdsTest, ShowFailsWhenTheNetworkFailsOrAnotherAdIsOnScreen) {
  // Both ads are loaded before either is shown, so the second is refused only because the first
  // holds the screen.
  auto first = LoadInterstitial();
  auto second = LoadInterstitial();
  first->Show(Recording("1:"));
  second->Show(Recording("2:"));
  rt.Step();
  EXPECT_EQ(events, (std::vector<std::string>{At("1:opened", Frame()), At("1:impression", Frame()),
                                              At("2:failedToShow:Another full-screen ad is showing.", Frame())}));
  EXPECT_TRUE(second->CanShow()) << "an ad that never opened is still usable";
  ads.FinishShowing(true);
  rt.Step();

  events.clear();
  // Set once the first ad is closed, so the failure comes from the network setting and not from a
  // busy screen.
  ads.SetShowFails(true);
  second->Show(Recording("2:"));
  rt.Step();
  EXPECT_EQ(events, (std::vector<std::string>{At("2:failedToShow:Internal error while showing the ad.", Frame())}));
  EXPECT_FALSE(ads.IsShowing());
}

TEST_F(SimulatedFirstAdsTest, DestroyedOrDroppedAdSendsNothingMore) {
  auto ad = LoadRewarded();
  ad->Show(Recording(), [&](const Reward&) { Note("reward"); });
  // Destroy comes in the same frame as Show, before opened could be delivered, so even the events
  // already on their way must be dropped.
  ad->Destroy();
  ads.FinishShowing(true);
  // Two frames leave room for both the opening events and the closing ones, so an empty list is
  // not just a matter of looking too early.
  rt.Step(2);
  EXPECT_TRUE(events.empty());

  auto dropped = LoadInterstitial();
  dropped->Show(Recording());
  // Letting go of the last handle must silence the ad just as Destroy does.
  dropped.reset();
  ads.FinishShowing(true);
  rt.Step(2);
  EXPECT_TRUE(events.empty());
}

TEST_F(SimulatedFirstAdsTest, EveryRequestCarriesTheConfigurationInForce) {
  RequestConfiguration child{ChildDirectedTreatment::Yes, MaxAdContentRating::G};
  ads.SetRequestConfiguration(child);
  auto read = ads.GetRequestConfiguration();
  EXPECT_EQ(read.tagForChildDirectedTreatment, ChildDirectedTreatment::Yes);
  EXPECT_EQ(read.maxAdContentRating, MaxAdContentRating::G);
  // Null callbacks and an empty request are accepted here. No Step follows, since the log entry is
  // written by the call itself; the missing keyword shows as an empty field between two commas.
  ads.LoadRewarded("unit-r", {}, nullptr, nullptr);
  auto banner =
      ads.CreateBanner("unit-b", AdSize::AnchoredAdaptive(engine::ScreenOrientation::Portrait, 360), AdPosition::Top);
  banner->Load(REQUEST, {});
  EXPECT_EQ(ads.callLog().Last("LoadRewarded")->ToString(), "LoadRewarded(unit-r, , child-directed, G)");
  EXPECT_EQ(ads.callLog().Last("LoadBanner")->ToString(), "LoadBanner(unit-b, baby, child-directed, G)");
}

TEST_F(SimulatedFirstAdsTest, BannerLoadsShowsHidesAndIsSilentAfterDestroy) {
  // At 320 dots per inch one dp is two pixels, so 720 pixels are 360 dp, and the banner's 54 dp
  // make 108 pixels.
  engine::Screen::SetSize(720, 1280, 320);
  const AdSize size = AdSize::AnchoredAdaptive(engine::ScreenOrientation::Portrait, AdSize::FullScreenWidthDp());
  EXPECT_EQ(size.widthDp, 360);
  EXPECT_EQ(size.heightDp, 54);
  auto banner = ads.CreateBanner("unit-b", size, AdPosition::Top);
  EXPECT_FLOAT_EQ(banner->heightInPixels(), 108);
  EXPECT_FLOAT_EQ(banner->widthInPixels(), 720);

  banner->Load(REQUEST, {[&] { Note("loaded"); }, [&](const AdError& e) { Note("failed:" + e.message); }});
  EXPECT_FALSE(ads.Banners().at(0).loaded);
  rt.Step();
  EXPECT_EQ(events, (std::vector<std::string>{At("loaded", Frame())}));
  EXPECT_TRUE(ads.Banners().at(0).visible);
  banner->Hide();
  EXPECT_FALSE(ads.Banners().at(0).visible);
  banner->Show();
  EXPECT_TRUE(ads.Banners().at(0).visible);

  ads.SetFill(false);
  banner->Load(REQUEST, {[&] { Note("loaded"); }, [&](const AdError& e) { Note("failed:" + e.message); }});
  // The failed load is still waiting for its answer when the banner is destroyed, so the list must
  // keep just the first "loaded".
  banner->Destroy();
  rt.Step();
  EXPECT_EQ(events.size(), 1u) << "an event after Destroy";
  EXPECT_FALSE(ads.Banners().at(0).visible);
  // A destroyed banner stays in the list, hidden, until its handle is released; only then does the
  // entry go.
  banner.reset();
  EXPECT_TRUE(ads.Banners().empty());
}

TEST_F(SimulatedFirstAdsTest, AdaptiveHeightStaysWithinTheBannerBounds) {
  struct Case {
    engine::ScreenOrientation orientation;
    int widthDp;
    int heightDp;
  };
  // In portrait, 411 dp gives 62, which is 15% of the width (61.65) rounded. The same share of 320
  // would be 48 and of 1024 about 154, so those two rows check the lower bound of 50 and the upper
  // bound of 90.
  const Case cases[] = {{engine::ScreenOrientation::Portrait, 320, 50},
                        {engine::ScreenOrientation::Portrait, 411, 62},
                        {engine::ScreenOrientation::Portrait, 1024, 90},
                        {engine::ScreenOrientation::Landscape, 100, 32},
                        {engine::ScreenOrientation::Landscape, 800, 60}};
  for (const Case& c : cases)
    EXPECT_EQ(AdSize::AnchoredAdaptive(c.orientation, c.widthDp).heightDp, c.heightDp) << c.widthDp;
}

TEST_F(SimulatedFirstAdsTest, InitializeCompletesOnALaterFrame) {
  bool done = false;
  ads.Initialize([&] { done = true; });
  EXPECT_FALSE(done);
  rt.Step();
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace platform
