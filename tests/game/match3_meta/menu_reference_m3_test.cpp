// The hub's rewarded videos reach the match-3 menus: a watched continue video continues
// the open offer, a lives video shows the reward popup and closes the life shop.
#include <gtest/gtest.h>

#include "game/ads_services/video_ad.h"
#include "tests/game/match3_core/flow_fixture.h"

namespace {

TEST(MenuReferenceM3Test, AContinueVideoContinuesTheOpenOffer) {
  FlowWorld world;
  world.StartPlaying(1);
  world.RunOut(2);
  world.rt.Advance(3.1);
  ASSERT_TRUE(world.menus->PreFailed->activeSelf());
  auto* ads = engine::GameObject::Create("Ads")->AddComponent<game::VideoAd>();
  ads->RewardType = game::VideoAd::AD_TYPE_FREE_M3_PRE_FAILED;
  ads->GiveReward();
  // Play goes on once the banner has played out.
  EXPECT_EQ(world.manager->gameStatus(), GameStateM3::PreFailed);
  world.rt.Advance(0.6);
  EXPECT_EQ(world.manager->gameStatus(), GameStateM3::Playing);
  EXPECT_EQ(world.manager->levelData->limit, world.manager->ExtraFailedMoves);
  EXPECT_FALSE(world.menus->PreFailed->activeSelf());
}

TEST(MenuReferenceM3Test, ALivesVideoShowsTheRewardAndClosesTheLifeShop) {
  FlowWorld world;
  InitScriptM3::lifes = 0;
  world.menus->LiveShop->SetActive(true);
  auto* ads = engine::GameObject::Create("Ads")->AddComponent<game::VideoAd>();
  ads->RewardType = game::VideoAd::AD_TYPE_FREE_M3_LIFES;
  ads->GiveReward();
  EXPECT_TRUE(world.menus->Reward->activeSelf());
  EXPECT_FALSE(world.menus->LiveShop->activeSelf());
  EXPECT_EQ(InitScriptM3::lifes, world.economy->CapOfLife);
}

}  // namespace
