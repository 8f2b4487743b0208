// The hub's banner: a loaded banner makes room in the hub's headers, keeping their width.
#include "game/ads_services/ad_mob_banner_ad.h"

#include "ads_fixture.h"

namespace game::testing {
namespace {

class BannerTest : public AdsTest {
 protected:
  BannerTest() {
    for (float width : {720.0f, 300.0f}) {
      engine::GameObject* header = engine::CreateUIObject("Header", nullptr);
      auto* rect = static_cast<engine::RectTransform*>(header->transform());
      rect->sizeDelta = {width, 0};
      banner->rectHeaders.push_back(rect);
    }
  }
  std::vector<engine::Vector2> Headers() const {
    std::vector<engine::Vector2> sizes;
    for (const auto& h : banner->rectHeaders) sizes.push_back(h->sizeDelta);
    return sizes;
  }
};

TEST_F(BannerTest, ALoadedTopBannerShrinksTheHeadersAndKeepsTheirWidth) {
  StartAds();
  ASSERT_EQ(first.Banners().size(), 1u);
  EXPECT_EQ(first.Banners()[0].position, platform::AdPosition::Top);
  EXPECT_EQ(first.Banners()[0].adUnitId, banner->adUnitId);
  EXPECT_EQ(first.callLog().Last("LoadBanner")->args[1], "kids") << "the sample keyword";
  EXPECT_TRUE(banner->IsBannerAdLoaded);
  EXPECT_EQ(Headers(), (std::vector<engine::Vector2>{{720, AdMobBannerAd::OFFCET_MAX_Y}, {300, -305}}));
  banner->RemoveBannerSpaceOffset();
  EXPECT_EQ(Headers(), (std::vector<engine::Vector2>{{720, 0}, {300, 0}}));
  EXPECT_FALSE(banner->IsBannerAdLoaded);
}

TEST_F(BannerTest, AFailedLoadIsLoggedAndMakesNoRoom) {
  first.SetFill(false);
  StartAds();
  EXPECT_TRUE(rt.LogContains("HandleFailedToReceiveAd event received."));
  EXPECT_FALSE(banner->IsBannerAdLoaded);
  EXPECT_EQ(Headers(), (std::vector<engine::Vector2>{{720, 0}, {300, 0}}));
}

// A re-init destroys the banner on screen before loading a new one; when the new one
// fails, the room it left is given back instead of an empty band over the hub.
TEST_F(BannerTest, AReInitWhoseNewBannerFailsGivesTheRoomBack) {
  StartAds();
  ASSERT_TRUE(banner->IsBannerAdLoaded);
  first.SetFill(false);
  banner->Initialize();
  rt.Advance(0.5);
  EXPECT_TRUE(first.Banners().empty() || !first.Banners().back().visible);
  EXPECT_FALSE(banner->IsBannerAdLoaded);
  EXPECT_EQ(Headers(), (std::vector<engine::Vector2>{{720, 0}, {300, 0}}));
}

}  // namespace
}  // namespace game::testing
