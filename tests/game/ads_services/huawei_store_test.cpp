// The build for the outside store: banner, interstitial and rewarded video come from the
// second network only.
#include "ads_fixture.h"

namespace game::testing {
namespace {

using HuaweiStoreTest = AdsTest;

// Runs an interstitial and then a video, and reads from the host which network and which placement
// is on screen. The 1.1 s only get past the requested delay of 1 s.
TEST_F(HuaweiStoreTest, EveryAdComesFromTheSecondNetworkOnly) {
  StartAds(StoresList::HuaweiAppGallery);
  interstitial->ShowInterstitialAfterWhile(1);
  rt.Advance(1.1);
  EXPECT_EQ(host.showing()->network, "second");
  EXPECT_EQ(host.showing()->adUnitId, interstitial->adUnitIdOrrin);
  FinishAd(true);
  video->PlayVideoAd(VideoAd::AD_TYPE_FREE_COINS);
  EXPECT_EQ(host.showing()->network, "second");
  EXPECT_EQ(host.showing()->adUnitId, video->adUnitIdOrrin);
  FinishAd(true);
  EXPECT_TRUE(RewardPanelShown());

  // The list includes the start itself, so the first network must not even be initialized, let
  // alone load or show something.
  for (const char* call : {"Initialize", "CreateBanner", "LoadBanner", "LoadInterstitial", "LoadRewarded",
                           "ShowInterstitial", "ShowRewarded"})
    EXPECT_EQ(first.callLog().Count(call), 0) << call;
  EXPECT_TRUE(second.banner().visible);
  EXPECT_EQ(second.banner().placementId, banner->adUnitIdOrrin);
  EXPECT_EQ(second.callLog().Last("SetBannerPosition")->args[0], "top-center");
  EXPECT_TRUE(banner->IsBannerAdLoaded);
}

// Fill is switched off before the ads start, so no load can succeed. The video is still asked to
// show with its own placement, and the failure stays silent for the player.
TEST_F(HuaweiStoreTest, TheVideoAlwaysTriesTheSecondNetworkAndShowsNoToast) {
  second.SetFill(false);
  StartAds(StoresList::HuaweiAppGallery);
  video->PlayVideoAd(VideoAd::AD_TYPE_SLEEP_FLASK);
  EXPECT_EQ(second.callLog().Last("Show")->args[0], video->adUnitIdOrrin);
  EXPECT_TRUE(ToastText().empty());
  rt.Advance(0.5);
  EXPECT_TRUE(rt.RunUntil([this] { return !RewardPanelShown(); }, 3));
}

}  // namespace
}  // namespace game::testing
