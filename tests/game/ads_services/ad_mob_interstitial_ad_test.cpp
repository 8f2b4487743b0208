// Interstitials: at most one per 100 s cool-down, only one that is loaded, after a wait
// of game time.
#include "game/ads_services/ad_mob_interstitial_ad.h"

#include "ads_fixture.h"
#include "engine/time/time.h"

namespace game::testing {
namespace {

using InterstitialTest = AdsTest;

// Counts calls in the simulated network's log, so tests compare totals since the start, not since
// the last show.
int Shows(platform::SimulatedFirstAds& first) { return first.callLog().Count("ShowInterstitial"); }

TEST_F(InterstitialTest, OneShowPerCoolDownAndTheNextNeedsTheLoadAskedAtItsEnd) {
  StartAds();
  ASSERT_TRUE(interstitial->IsInterstitialAdReady());
  int opened = 0, closed = 0;
  interstitial->OnAdOpeningEvent.Add(*interstitial, [&] { ++opened; });
  interstitial->OnAdClosedEvent.Add(*interstitial, [&] { ++closed; });

  // Neither call can meet a cool-down when it is made, as nothing has been shown yet.
  interstitial->ShowInterstitialAfterWhile(1);
  interstitial->ShowInterstitialAfterWhile(1);
  rt.Advance(0.9);
  EXPECT_EQ(Shows(first), 0) << "it waits its second";
  rt.Advance(0.2);
  EXPECT_EQ(Shows(first), 1) << "the second request of the same second finds the cool-down running";
  FinishAd(true);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);

  const int loads = first.callLog().Count("LoadInterstitial");
  rt.Advance(88);
  // This request's wait ends inside the cool-down, so it is dropped and asks for no load either.
  interstitial->ShowInterstitialAfterWhile(1);
  rt.Advance(1.1);
  EXPECT_EQ(Shows(first), 1) << "90 s after the show";
  EXPECT_EQ(first.callLog().Count("LoadInterstitial"), loads);

  // Passes the 100 s mark: 0.2 + 88 + 1.1 + 11 is about 100.3 s since the show.
  rt.Advance(11);
  EXPECT_EQ(first.callLog().Count("LoadInterstitial"), loads + 1) << "the cool-down's end asks for the next one";
  // The flag is true while the cool-down runs and drops once the next load has been asked for.
  EXPECT_FALSE(interstitial->isRequestInterstitialLoad);
  rt.Advance(0.5);
  interstitial->ShowInterstitialAfterWhile(1);
  rt.Advance(1.1);
  EXPECT_EQ(Shows(first), 2);
}

TEST_F(InterstitialTest, NothingShowsOrWaitsWhenNoneIsLoaded) {
  first.SetFill(false);
  StartAds();
  interstitial->ShowInterstitialAfterWhile(1);
  rt.Advance(1.1);
  EXPECT_EQ(Shows(first), 0);
  EXPECT_TRUE(rt.LogContains("Interstitial ad is not ready yet."));
  // Now an ad can load, so a show within these 2 s could only come from the request refused
  // earlier.
  first.SetFill(true);
  interstitial->RequestInterstitial();
  rt.Advance(2);
  EXPECT_EQ(Shows(first), 0) << "a refused request is not queued";
}

TEST_F(InterstitialTest, TheWaitIsGameTimeAndHoldsWhileTheClockIsStopped) {
  StartAds();
  engine::Time::SetTimeScale(0);
  interstitial->ShowInterstitialAfterWhile(1);
  // Five real seconds add no game time, so the full second of waiting is still ahead when the
  // clock runs again.
  rt.Advance(5);
  EXPECT_EQ(Shows(first), 0);
  engine::Time::SetTimeScale(1);
  rt.Advance(1.1);
  EXPECT_EQ(Shows(first), 1);
}

// A re-init ends a running cool-down; the next cool-down is a whole 100 s again, not
// what was left of the one that was cut short.
TEST_F(InterstitialTest, ACoolDownEndedByInitializeStartsFromZeroNextTime) {
  StartAds();
  interstitial->ShowInterstitialAfterWhile(0);
  rt.Step();
  FinishAd(true);
  // Halfway through the cool-down. If the remaining 50 s carried over, the next one would already
  // be over at the 60 s check below.
  rt.Advance(50);
  interstitial->Initialize();
  rt.Advance(0.5);
  interstitial->ShowInterstitialAfterWhile(0);
  rt.Step();
  ASSERT_EQ(Shows(first), 2);
  FinishAd(true);
  rt.Advance(60);
  EXPECT_TRUE(interstitial->isRequestInterstitialLoad) << "60 s into a fresh 100 s cool-down";
  rt.Advance(41);
  EXPECT_FALSE(interstitial->isRequestInterstitialLoad);
}

}  // namespace
}  // namespace game::testing
