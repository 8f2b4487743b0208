// The rewarded video: which network shows it, what a video watched to the end pays by
// type, and that nothing is paid for a video closed early or for a game that is gone.
#include "game/ads_services/video_ad.h"

#include "ads_fixture.h"

namespace game::testing {
namespace {

using VideoAdTest = AdsTest;

// What each game was given, in one list.
struct Games {
  FakeLinePuzzle* puzzle = nullptr;
  FakeMatch3* match3 = nullptr;
  FakeBonusSpin* wheel = nullptr;

  // The lists are joined in a fixed order, puzzle, match-3, wheel, not in the order of the calls.
  // A test that expects one game's calls therefore also proves that the other two games got
  // nothing. All three pointers must be set, as none is checked.
  std::vector<std::string> Calls() const {
    std::vector<std::string> all;
    for (const auto* list : {&puzzle->calls, &match3->calls, &wheel->calls})
      all.insert(all.end(), list->begin(), list->end());
    return all;
  }
};

// Puts one recording fake of each game into the scene. The returned pointers are plain ones, so a
// test that destroys the objects must not call Calls() afterwards.
Games LoadEveryGame() {
  Games games;
  games.puzzle = engine::GameObject::Create(VideoAd::GAME_MANAGER_ZM)->AddComponent<FakeLinePuzzle>();
  games.match3 = engine::GameObject::Create("M3_Root")->AddComponent<FakeMatch3>();
  games.wheel = engine::GameObject::Create(VideoAd::BONUS_SPIN)->AddComponent<FakeBonusSpin>();
  return games;
}

// What one video type must lead to: the calls expected over all three games together, and whether
// the hub's reward panel opens.
struct RewardCase {
  int type;
  std::vector<std::string> calls;
  bool panel;
};

// Free coins and the sleep flask are paid through the hub's panel, so their call lists are empty.
// The rows 7 and 255 expect neither a call nor a panel; 255 is the largest type the cast to one
// byte can carry.
const RewardCase REWARD_CASES[] = {
    {VideoAd::AD_TYPE_FREE_COINS, {}, true},
    {VideoAd::AD_TYPE_FREE_ZM_HINT, {"GiveHints(1)"}, false},
    {VideoAd::AD_TYPE_FREE_M3_COINS, {"ShowGemsReward(7)", "CloseGemsShop"}, false},
    {VideoAd::AD_TYPE_FREE_M3_LIFES, {"ShowLifeReward", "RestoreLifes", "CloseLiveShop"}, false},
    {VideoAd::AD_TYPE_FREE_M3_PRE_FAILED, {"GoOnFailed"}, false},
    {VideoAd::AD_TYPE_FREE_M3_WHEEL_SPIN, {"StartSpin"}, false},
    {VideoAd::AD_TYPE_SLEEP_FLASK, {}, true},
    {7, {}, false},
    {255, {}, false},
};

TEST_F(VideoAdTest, AFirstNetworkVideoWatchedToTheEndPaysByTypeAndOneClosedEarlyPaysNothing) {
  Games games = LoadEveryGame();
  StartAds();
  for (bool watched : {true, false}) {
    for (const RewardCase& c : REWARD_CASES) {
      SCOPED_TRACE("type " + std::to_string(c.type) + (watched ? " watched" : " closed early"));
      // The fakes and the panel live through all 18 plays (nine rows, watched and closed early),
      // so what the last play left must go, or it would count for this one.
      games.puzzle->calls.clear();
      games.match3->calls.clear();
      games.wheel->calls.clear();
      ClearRewardPanels();
      // Each play needs its own loaded video. The assertion below ends the whole test when none
      // came, since a play would then no longer go through the first network.
      video->RequestRewardAd();
      rt.Advance(0.5);
      ASSERT_TRUE(video->IsAdMobVideoAvailable());

      video->PlayVideoAd(static_cast<std::uint8_t>(c.type));
      EXPECT_EQ(first.callLog().Last("ShowRewarded")->args[0], video->adUnitId);
      FinishAd(watched);
      // For the free lifes row a watched video must give exactly ShowLifeReward, RestoreLifes,
      // CloseLiveShop, in that order; closed early, the same row must give an empty list.
      EXPECT_EQ(games.Calls(), watched ? c.calls : std::vector<std::string>{});
      EXPECT_EQ(RewardPanelShown(), watched && c.panel);
    }
  }
}

TEST_F(VideoAdTest, AWatchedVideoIsReplacedByANewLoadAtTheEndOfTheFrame) {
  StartAds();
  // Counted after StartAds, so the loads made at the start are left out and only the one that
  // replaces the watched video is measured.
  const int loads = first.callLog().Count("LoadRewarded");
  video->PlayVideoAd(VideoAd::AD_TYPE_FREE_COINS);
  FinishAd(true);
  EXPECT_EQ(first.callLog().Count("LoadRewarded"), loads + 1);
  rt.Advance(0.5);
  EXPECT_TRUE(video->IsAdMobVideoAvailable());
}

TEST_F(VideoAdTest, TheHubOffersPanelPaysItsOfferOnceWhenPressed) {
  StartAds();
  struct Case {
    int type;
    int coins;
    int sleep;
  } cases[] = {{VideoAd::AD_TYPE_FREE_COINS, VideoAd::REWARD_COINS_VALUE, 0},
               {VideoAd::AD_TYPE_SLEEP_FLASK, 0, VideoAd::REWARD_SLEEP_VALUE}};
  for (const Case& c : cases) {
    // Both values are set anew for each case, so the offer that is not paid is checked too: the
    // coins case must leave sleep at 40, the flask case must leave the coins at 10.
    values->Coins = 10;
    values->SleepPercent = 40;
    video->RequestRewardAd();
    rt.Advance(0.5);
    video->PlayVideoAd(static_cast<std::uint8_t>(c.type));
    FinishAd(true);
    ASSERT_TRUE(RewardPanelShown());
    rewardPanel->ReceivedReward();
    // The second press comes while the panel may still be closing. If it paid again, the coins
    // would end at 10 plus twice the reward.
    rewardPanel->ReceivedReward();
    EXPECT_EQ(values->Coins, 10 + c.coins) << c.type;
    EXPECT_EQ(values->SleepPercent, 40 + c.sleep) << c.type;
    // The panel has to be gone before the next case, or its RewardPanelShown() check would pass on
    // this case's panel.
    EXPECT_TRUE(rt.RunUntil([this] { return !RewardPanelShown(); }, 3));
  }
}

TEST_F(VideoAdTest, WithoutAFirstNetworkFillTheSecondNetworkShowsTheVideo) {
  Games games = LoadEveryGame();
  // The fill is taken away before StartAds, so the very first load already finds nothing; the two
  // assertions below prove that only the second network has a video.
  first.SetFill(false);
  StartAds();
  ASSERT_FALSE(video->IsAdMobVideoAvailable());
  ASSERT_TRUE(video->IsOrrinAdsLoaded);

  video->PlayVideoAd(VideoAd::AD_TYPE_FREE_ZM_HINT);
  EXPECT_EQ(second.callLog().Last("Show")->args[0], video->adUnitIdOrrin);
  EXPECT_EQ(first.callLog().Count("ShowRewarded"), 0);
  FinishAd(true);
  EXPECT_EQ(games.puzzle->calls, (std::vector<std::string>{"GiveHints(1)"}));
}

TEST_F(VideoAdTest, ASecondNetworkVideoSkippedOrForAnotherPlacementPaysNothing) {
  Games games = LoadEveryGame();
  first.SetFill(false);
  StartAds();
  video->PlayVideoAd(VideoAd::AD_TYPE_FREE_M3_WHEEL_SPIN);
  FinishAd(false);
  // A completed show is reported under a placement that is not the rewarded one. The completed
  // state alone must not pay the wheel spin still remembered from the skipped video.
  video->OnOrrinAdsShowComplete("Interstitial", platform::SecondAdsCompletionState::Completed);
  EXPECT_TRUE(games.wheel->calls.empty());
}

TEST_F(VideoAdTest, NoVideoOnEitherNetworkShowsTheNoVideoToastAndPaysNothing) {
  first.SetFill(false);
  second.SetFill(false);
  StartAds();
  video->PlayVideoAd(VideoAd::AD_TYPE_SLEEP_FLASK);
  EXPECT_EQ(ToastText(), Hint::HINT_TEXT_NO_VIDEO);
  EXPECT_FALSE(host.IsShowing());
  EXPECT_EQ(second.callLog().Count("Show"), 0);
  // The requested type is kept although nothing was shown, so a set RewardType does not mean that
  // a reward is due.
  EXPECT_EQ(video->RewardType, VideoAd::AD_TYPE_SLEEP_FLASK);
}

// Once shown, the second network's video is used up: the flag drops at once and comes
// back only with the next load, so a video button never offers a video that is not there.
TEST_F(VideoAdTest, TheSecondNetworksLoadedFlagClearsWithAShowAndReturnsWithTheNextLoad) {
  first.SetFill(false);
  StartAds();
  ASSERT_TRUE(video->IsOrrinAdsLoaded);
  video->PlayVideoAd(VideoAd::AD_TYPE_FREE_COINS);
  EXPECT_FALSE(video->IsOrrinAdsLoaded);

  // Switched off while the video is still on screen, because the reload follows the skip and must
  // already find no fill.
  second.SetFill(false);
  FinishAd(false);
  rt.Advance(0.5);
  EXPECT_FALSE(video->IsOrrinAdsLoaded) << "the reload after the skip found no fill";
  video->PlayVideoAd(VideoAd::AD_TYPE_FREE_COINS);
  EXPECT_EQ(ToastText(), Hint::HINT_TEXT_NO_VIDEO) << "no silent show of a video that is not there";
  EXPECT_FALSE(host.IsShowing());

  second.SetFill(true);
  // No show is running here, so the failure is reported by hand; with the fill back, the load it
  // starts must set the flag again.
  video->OnOrrinAdsShowFailure(video->adUnitIdOrrin, platform::SecondAdsShowError::NotReady, "");
  rt.Advance(0.5);
  EXPECT_TRUE(video->IsOrrinAdsLoaded) << "a failed show loads the next video";
}

// The match-3 scene, the line puzzle or the wheel may be gone when a late answer arrives.
TEST_F(VideoAdTest, ARewardForAGameThatIsNotLoadedIsDroppedSafely) {
  Games games = LoadEveryGame();
  StartAds();
  // Destroyed at once and not at the end of the frame, so the games are already gone when
  // GiveReward looks for them below.
  for (engine::GameObject* g : {games.puzzle->gameObject(), games.match3->gameObject(), games.wheel->gameObject()})
    engine::DestroyImmediate(g);
  for (int type : {VideoAd::AD_TYPE_FREE_ZM_HINT, VideoAd::AD_TYPE_FREE_M3_COINS, VideoAd::AD_TYPE_FREE_M3_LIFES,
                   VideoAd::AD_TYPE_FREE_M3_PRE_FAILED, VideoAd::AD_TYPE_FREE_M3_WHEEL_SPIN}) {
    rt.ClearLogs();
    // The type is set by hand and GiveReward called directly, which stands for an answer that
    // arrives after the game was left.
    video->RewardType = static_cast<std::uint8_t>(type);
    video->GiveReward();
    EXPECT_TRUE(rt.LogContains("VideoAd: reward " + std::to_string(type) + " dropped")) << type;
  }
  EXPECT_TRUE(rt.RunUntil([this] { return !RewardPanelShown(); }, 3));
}

}  // namespace
}  // namespace game::testing
