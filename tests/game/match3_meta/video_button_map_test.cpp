// The map's video button as a child meets it: out of sight while no video can play, then
// popping in; a tap plays the video, and one watched to the end pays its coins (gems).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/ads_services/video_ad.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/video_button_map.h"
#include "tests/game/baby_home/hub_fixture.h"
#include "tests/game/match3_meta/map_taps.h"

namespace game {
namespace {

// The button's size as the player sees it: its holder's scale.
float VideoButtonScale() {
  engine::GameObject* holder = engine::GameObject::Find("VideoButtonHolder");
  return holder ? holder->transform()->localScale.x : -1;
}

class VideoButtonMapTest : public testing::HubTest {
 protected:
  LevelManagerM3* board() { return LevelManagerM3::THIS.get(); }
  VideoAd* video() {
    engine::GameObject* ads = rt().Find(MainPrefs::ADS);
    return ads ? ads->GetComponent<VideoAd>() : nullptr;
  }
};

TEST_F(VideoButtonMapTest, HiddenUntilAVideoIsReadyThenItPopsInAndATapPaysTheCoins) {
  StartHub();
  ASSERT_TRUE(OpenGamesDialog());
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_GAME_MATCH_3_CANDOREL, [this] { return board() != nullptr; }));
  rt().Step(2);
  ASSERT_NE(video(), nullptr);
  EXPECT_FLOAT_EQ(VideoButtonScale(), 0) << "nothing to tap while the map opens";
  EXPECT_FALSE(rt().Find("VideoButtonMap"));
  ASSERT_TRUE(rt().RunUntil([] { return VideoButtonMap::VideoReady(); }, 30));
  // The next look finds the video; the button grows past its size and settles.
  float largest = 0;
  ASSERT_TRUE(rt().RunUntil(
      [&] {
        largest = std::max(largest, VideoButtonScale());
        return largest > 1 && VideoButtonScale() <= 1.07f;
      },
      VideoButtonMap::PREPARE_SECONDS + 2));
  rt().Advance(0.5);
  EXPECT_GE(VideoButtonScale(), 1);

  // Today's gift may be over the map: take it first.
  if (engine::GameObject* take = rt().Find("Take")) {
    rt().Advance(0.6);
    rt().ClickObject(take);
    rt().Advance(1);
  }
  const int gems = InitScriptM3::Gems;
  ASSERT_TRUE(rt().Click("VideoButtonMap"));
  ASSERT_TRUE(rt().RunUntil([&] { return InitScriptM3::Gems == gems + InitScriptM3::Instance->rewardedGems; }, 10));
  engine::GameObject* reward = rt().Find("CanvasGlobal")->FindChild("Reward");
  EXPECT_TRUE(reward && reward->activeInHierarchy()) << "the reward popup shows what was won";
}

TEST(VideoButtonMapAloneTest, WithoutAVideoTheButtonStaysOutOfSight) {
  engine::TestRuntime rt;
  LoadM3Alone(rt);
  rt.Advance(3 * VideoButtonMap::PREPARE_SECONDS);
  EXPECT_FALSE(VideoButtonMap::VideoReady());
  EXPECT_FLOAT_EQ(VideoButtonScale(), 0);
  EXPECT_FALSE(rt.Click("VideoButtonMap"));
}

}  // namespace
}  // namespace game
