// A game scene's ad facade and its header adjusters, with and without the hub.
#include "game/ads_services/game_switcher_operations.h"

#include "ads_fixture.h"
#include "game/ads_services/banner_ad_mini_game.h"
#include "game/ads_services/banner_position_mini_game.h"

namespace game::testing {
namespace {

// Counts lines that equal the whole text, not lines that merely contain it, by adding each
// comparison as 0 or 1.
int LinesSaying(const engine::TestRuntime& rt, const std::string& text) {
  int count = 0;
  for (const auto& line : rt.logs()) count += line.text == text;
  return count;
}

// Makes a header without a parent. The cast relies on UI objects being created with a
// RectTransform as their transform.
engine::RectTransform* Header(engine::Vector2 size, engine::Vector2 position = {0, 0}) {
  auto* rect = static_cast<engine::RectTransform*>(engine::CreateUIObject("Header", nullptr)->transform());
  rect->sizeDelta = size;
  rect->SetAnchoredPosition(position);
  return rect;
}

// Uses a bare runtime instead of the ads fixture, so neither hub object can be found and each
// failed lookup logs one line. The two seconds at the end are longer than the interstitial's delay
// of one, so an ad that was merely put off would still be noticed.
TEST(GameSwitcherOperationsAloneTest, ASceneWithoutTheHubLogsTwiceAndDoesNothing) {
  engine::TestRuntime rt;
  auto* ops = engine::GameObject::Create("Scene_Root")->AddComponent<GameSwitcherOperations>();
  EXPECT_EQ(LinesSaying(rt, GameSwitcherOperations::TEXT_NOT_MAIN_SCENE), 2);
  ops->ShowInterstitialAd(1);
  ops->PlayVideoAd(VideoAd::AD_TYPE_FREE_ZM_HINT);
  EXPECT_FALSE(ops->IsBannerAdLoaded());
  rt.Advance(2);
  EXPECT_EQ(platform::SimulatedFirstAds::Current().callLog().calls().size(), 0u);
  EXPECT_EQ(platform::SimulatedSecondAds::Current().callLog().calls().size(), 0u);
}

// EnterScene adds the facade to a fresh object the way a game scene does. The logs are cleared
// just before, because the hub is looked up while the component is being added, and lines counted
// afterwards then belong to that lookup.
class GameSwitcherOperationsTest : public AdsTest {
 protected:
  GameSwitcherOperations* EnterScene() {
    rt.ClearLogs();
    return engine::GameObject::Create("Scene_Root")->AddComponent<GameSwitcherOperations>();
  }
};

TEST_F(GameSwitcherOperationsTest, FromTheHubEveryQuestionReachesTheHubsAds) {
  StartAds();
  GameSwitcherOperations* ops = EnterScene();
  EXPECT_EQ(LinesSaying(rt, GameSwitcherOperations::TEXT_NOT_MAIN_SCENE), 0);
  EXPECT_TRUE(ops->IsBannerAdLoaded());
  ops->ShowInterstitialAd(1.5f);
  rt.Advance(1.4);
  EXPECT_FALSE(host.IsShowing());
  rt.Advance(0.2);
  EXPECT_EQ(host.showing()->format, "interstitial");
  FinishAd(true);
  ops->PlayVideoAd(VideoAd::AD_TYPE_FREE_COINS);
  EXPECT_EQ(host.showing()->format, "rewarded");
}

TEST_F(GameSwitcherOperationsTest, WithOnlyAdsFoundVideosWorkAndTheRestDoesNothing) {
  StartAds();
  // Switching the object off hides it from the lookup, which accounts for the single log line. The
  // banner question and the interstitial depend on this object, while videos go through the other
  // one.
  engine::GameObject::Find(MainPrefs::BADGE_IMAGES)->SetActive(false);
  GameSwitcherOperations* ops = EnterScene();
  EXPECT_EQ(LinesSaying(rt, GameSwitcherOperations::TEXT_NOT_MAIN_SCENE), 1);
  EXPECT_FALSE(ops->IsBannerAdLoaded());
  ops->ShowInterstitialAd(0);
  rt.Step(2);
  EXPECT_FALSE(host.IsShowing());
  ops->PlayVideoAd(VideoAd::AD_TYPE_FREE_COINS);
  EXPECT_TRUE(host.IsShowing());
}

// The facade found both objects when it was added, and they are destroyed only afterwards. Each
// forward must therefore check that its target still exists at the time of the call, not just at
// the lookup.
TEST_F(GameSwitcherOperationsTest, TheHubGoneAfterTheLookupLeavesEveryForwardANoOp) {
  StartAds();
  GameSwitcherOperations* ops = EnterScene();
  engine::DestroyImmediate(engine::GameObject::Find(MainPrefs::BADGE_IMAGES));
  engine::DestroyImmediate(engine::GameObject::Find(MainPrefs::ADS));
  ops->ShowInterstitialAd(0);
  ops->PlayVideoAd(VideoAd::AD_TYPE_FREE_COINS);
  rt.Step(2);
  EXPECT_FALSE(ops->IsBannerAdLoaded());
  EXPECT_FALSE(host.IsShowing());
}

// The header grows (or, on the question screen, moves) by the banner once it has loaded,
// however late, and nothing but y changes.
TEST_F(GameSwitcherOperationsTest, BannerAdMiniGameMakesRoomOnceTheBannerLoads) {
  // Set before the ads start so that the first banner load already takes 30 s: it is still missing
  // at 20 s and there by 35 s.
  first.SetLatency(30);
  StartAds();
  engine::RectTransform* grown = Header({400, 80}, {12, 0});
  engine::RectTransform* moved = Header({400, 80}, {12, 0});
  engine::GameObject* scene = engine::GameObject::Create("Scene_Ui");
  // The scene stays switched off while the components are added and filled in, so they wake with
  // the header, y and the flag already set.
  scene->SetActive(false);
  auto* growing = scene->AddComponent<BannerAdMiniGame>();
  growing->transformHeader = grown;
  // This is the header's final height, not an amount to add: 80 becomes 150, not 230. For the
  // question screen below, y is likewise the final position, -150.
  growing->y = 150;
  growing->initializeNow = true;
  auto* moving = scene->AddComponent<BannerAdMiniGameQuestion>();
  moving->transformHeader = moved;
  moving->y = -150;
  moving->initializeNow = true;
  scene->SetActive(true);

  rt.Advance(20);
  EXPECT_EQ(grown->sizeDelta, (engine::Vector2{400, 80}));
  rt.Advance(15);
  ASSERT_TRUE(banner->IsBannerAdLoaded);
  rt.Step();
  EXPECT_EQ(grown->sizeDelta, (engine::Vector2{400, 150}));
  EXPECT_EQ(grown->anchoredPosition(), (engine::Vector2{12, 0}));
  EXPECT_EQ(moved->sizeDelta, (engine::Vector2{400, 80}));
  EXPECT_EQ(moved->anchoredPosition(), (engine::Vector2{12, -150}));
}

// The ads are not started here. The banner's arrival is played by adding its offset by hand, which
// puts it exactly at 59 s or 61 s after the scene came up.
TEST_F(GameSwitcherOperationsTest, BannerPositionMiniGameGivesUpAfterOneMinute) {
  struct Case {
    double bannerAfter;
    float height;
  } cases[] = {{59, 150}, {61, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE("banner after " + std::to_string(c.bannerAfter) + " s");
    // Takes away the banner of the pass before; otherwise the second scene would find a banner at
    // once and the limit would not be tested.
    banner->RemoveBannerSpaceOffset();
    GameSwitcherOperations* ops = EnterScene();
    engine::RectTransform* header = Header({400, 80});
    engine::GameObject* scene = engine::GameObject::Create("Scene_Ui");
    scene->SetActive(false);
    auto* position = scene->AddComponent<BannerPositionMiniGame>();
    position->gameSwitcherOperations = ops;
    position->rectHeaders = {header};
    position->headerY = 150;
    scene->SetActive(true);

    rt.Advance(c.bannerAfter);
    banner->AddBannerAdOffset();
    // Gives a header that is still waiting a second to notice the banner. At 59 s it grows to 150,
    // while at 61 s the waiting is over and it keeps its 80.
    rt.Advance(1);
    EXPECT_EQ(header->sizeDelta, (engine::Vector2{400, c.height}));
  }
}

}  // namespace
}  // namespace game::testing
