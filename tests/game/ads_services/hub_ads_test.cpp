// The ads in the real hub: the start chain's order, the banner's room at the top of the
// hub's screen and the hub offers' reward panel.
#include "game/ads_services/ad_mob_banner_ad.h"
#include "game/ads_services/ad_placeholder_screen.h"
#include "game/ads_services/video_ad.h"
#include "game/baby_home/full_screen_reward_received.h"
#include "game/baby_home/rating_manager.h"
#include "game/shared/ui_factory.h"
#include "platform/ads_first/simulated_first_ads.h"
#include "platform/ads_second/simulated_second_ads.h"
#include "platform/consent/simulated_consent.h"
#include "platform/device/simulated_device.h"
#include "tests/game/baby_home/hub_fixture.h"

namespace game::testing {
namespace {

using HubAdsTest = HubTest;

// Turns each call into text with its arguments, so one comparison covers names, arguments and
// order, and a failure prints them all.
std::vector<std::string> Calls(platform::CallLog& log) {
  std::vector<std::string> calls;
  for (const platform::Call& call : log.calls()) calls.push_back(call.ToString());
  return calls;
}

// Consent, then the permission, then child-directed settings before any ad, the second
// network twice around the banner and the interstitial, the video, and the rate check.
TEST_F(HubAdsTest, TheStartChainRunsInItsOrder) {
  // Both networks' logs are read before the clock is moved. They hold only what the chain did
  // directly, and the exact lists make an extra call fail just as a missing one does.
  StartHub();
  EXPECT_EQ(Calls(platform::SimulatedConsent::Current().callLog()),
            (std::vector<std::string>{"RequestConsentInfoUpdate(under age)"}));
  EXPECT_EQ(Calls(platform::SimulatedDevice::Current().callLog()),
            (std::vector<std::string>{"RequestPermission(android.permission.POST_NOTIFICATIONS)"}));

  platform::CallLog& first = platform::SimulatedFirstAds::Current().callLog();
  EXPECT_EQ(first.Names(), (std::vector<std::string>{"SetRequestConfiguration", "Initialize", "CreateBanner",
                                                     "LoadBanner", "LoadInterstitial", "LoadRewarded"}));
  EXPECT_EQ(first.calls()[0].ToString(), "SetRequestConfiguration(child-directed, G)");
  for (const char* load : {"LoadBanner", "LoadInterstitial", "LoadRewarded"}) {
    const platform::Call* call = first.Last(load);
    // The child tag and the rating are the last two arguments of a load, so they are taken from
    // the end, whatever comes before them.
    EXPECT_EQ(std::vector<std::string>(call->args.end() - 2, call->args.end()),
              (std::vector<std::string>{"child-directed", "G"}))
        << load;
  }
  const std::vector<std::string> secondStart = {"SetMetaData(user, nonbehavioral, true)",
                                                "SetMetaData(privacy, consent, false)",
                                                "Initialize(second-game-id, live)"};
  // The second network is expected to start twice in full, so the three calls are simply repeated.
  // No load may appear yet.
  std::vector<std::string> twice = secondStart;
  twice.insert(twice.end(), secondStart.begin(), secondStart.end());
  platform::CallLog& second = platform::SimulatedSecondAds::Current().callLog();
  EXPECT_EQ(Calls(second), twice);

  // A second later the second network has started, and its load for the video shows up. The
  // banner's count is checked again because a chain that ran anew would have created another one
  // by now.
  rt().Advance(1);
  EXPECT_EQ(second.Last("Load")->args[0], "rewardedVideo") << "the video's second network, once it has started";
  EXPECT_EQ(first.Count("CreateBanner"), 1) << "the chain runs once";
}

// The area is measured right after the hub starts and again once the banner has loaded. Only the
// top edge may move, so the lower edge and the width are compared as well, and the level counter
// must still fit under the new top.
TEST_F(HubAdsTest, TheBannerTakesItsRoomFromTheTopOfTheHubsScreen) {
  StartHub();
  engine::RectTransform* area = ui::RectOf(rt().Find("Panel_Safe_Area"));
  const engine::Rect before = area->ScreenRect();
  rt().Advance(1);
  ASSERT_TRUE(main().banner->IsBannerAdLoaded);
  // Lays the canvas out again at once, so the rectangle read next already includes the banner's
  // room.
  engine::Canvas::ForceUpdateCanvases();
  const engine::Rect after = area->ScreenRect();
  const float scale = rt().Find(MainPrefs::CANVAS_MAIN)->GetComponent<engine::Canvas>()->scaleFactor;
  // The offset is in canvas units and the rectangles are in screen pixels, hence the factor: at a
  // scale of 0.5, 100 units are 50 pixels. It is added to the top edge, so only a negative offset
  // lowers it.
  EXPECT_FLOAT_EQ(after.yMax(), before.yMax() + AdMobBannerAd::OFFCET_MAX_Y * scale);
  EXPECT_FLOAT_EQ(after.y, before.y) << "the bottom controls stay";
  EXPECT_FLOAT_EQ(after.width, before.width);
  EXPECT_LE(ui::RectOf(rt().Find("Counter_Level"))->ScreenRect().yMax(), after.yMax());
}

TEST_F(HubAdsTest, AWatchedHubOfferVideoOpensThePanelWhoseControlPaysOnce) {
  StartHub();
  rt().Advance(1);
  // Taken before the video starts, so the check after the press covers the whole way. Paying at
  // the end of the ad and again at the press would give 50 instead of 25.
  const int coins = values().Coins;
  main().videoAd->PlayVideoAd(VideoAd::AD_TYPE_FREE_COINS);
  ASSERT_TRUE(rt().RunUntil([&] { return rt().Find(MainPrefs::FULL_SCREEN_REWARD_RECEIVED) != nullptr; }, 3))
      << "the platform finishes the ad";
  EXPECT_EQ(rt().Find("Text_Amount")->GetComponent<engine::Text>()->text, "+ 25");
  EXPECT_EQ(Played("full_screen_reward"), 1);
  rt().Advance(0.5);
  ASSERT_TRUE(rt().Click(MainPrefs::FULL_SCREEN_REWARD_RECEIVED));
  rt().Step();
  EXPECT_EQ(values().Coins, coins + VideoAd::REWARD_COINS_VALUE);
  // The panel takes time to close, so it gets up to 3 s to disappear after it has paid.
  EXPECT_TRUE(rt().RunUntil([&] { return rt().Find(MainPrefs::FULL_SCREEN_REWARD_RECEIVED) == nullptr; }, 3));
}

// The component is present on the ads object even here, and only its installation is left out. The
// null check has to come first because the next line reads through the pointer.
TEST_F(HubAdsTest, HeadlessTheHubLeavesFullScreenAdsToThePlatform) {
  StartHub();
  auto* screen = rt().Find(MainPrefs::ADS)->GetComponent<AdPlaceholderScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->installed);
}

}  // namespace
}  // namespace game::testing
