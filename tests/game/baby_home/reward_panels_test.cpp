// The hub's video offers: the question, the watched video, the reward panel that pays
// once and goes away.
#include "game/ads_services/video_ad.h"
#include "game/baby_home/full_screen_question_manager.h"
#include "game/baby_home/form_components.h"
#include "game/baby_home/full_screen_reward_received.h"
#include "hub_fixture.h"
#include "platform/ads_first/simulated_first_ads.h"

namespace game::testing {
namespace {

using RewardPanelsTest = HubTest;

TEST_F(RewardPanelsTest, EachOfferPaysOnce) {
  // One offer per row: the button, the question's exact text with its colour tags, the amount on
  // the panel, and what is added to coins and to sleep. The zeros matter too, as each offer must
  // leave the other value alone.
  struct Case {
    const char* offer;
    const char* question;
    const char* amount;
    int coins;
    int sleep;
  } cases[] = {
      {MainPrefs::BUTTON_FREE_COINS, "WATCH VIDEO AD AND RECEIVE <color=#FCF12A>+25 COINS </color>", "+ 25", 25, 0},
      {MainPrefs::BUTTON_SLEEP_VIDEO_AD, "WATCH VIDEO AD AND RECEIVE <color=#FCF12A>+25% SLEEPING ENERGY </color>", "+ 25%",
       0, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offer);
    StartHub();
    rt().Advance(1);
    values().ShowSleepButtonVideoAd(true);
    // A fixed start of 20 keeps the result, 20 + 25 = 45, well below a full 100 percent. The coins
    // are read from the running hub instead of being assumed.
    values().SleepPercent = 20;
    const int coins = values().Coins;
    ASSERT_TRUE(rt().Click(c.offer));
    rt().Step();
    EXPECT_EQ(rt().Find("Text_Question")->GetComponent<engine::Text>()->text, c.question);
    ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_QUESTION_PLAY_AD));
    // Polls for the reward panel for up to 3 seconds, which covers the playing of the simulated
    // video.
    ASSERT_TRUE(rt().RunUntil([this] { return rt().Find(MainPrefs::FULL_SCREEN_REWARD_RECEIVED) != nullptr; }, 3));
    EXPECT_EQ(rt().Find("Full_Screen_Question"), nullptr) << "the question is gone";
    EXPECT_EQ(rt().Find("Text_Amount")->GetComponent<engine::Text>()->text, c.amount);
    rt().Advance(0.4);
    ASSERT_TRUE(rt().Click(MainPrefs::FULL_SCREEN_REWARD_RECEIVED));
    // A second tap straight after the first. Its result is ignored on purpose; what counts is that
    // the coins rise by 25 and not by 50.
    rt().Click(MainPrefs::FULL_SCREEN_REWARD_RECEIVED);
    rt().Step();
    EXPECT_EQ(values().Coins, coins + c.coins);
    EXPECT_EQ(values().SleepPercent, 20 + c.sleep);
    EXPECT_TRUE(rt().RunUntil([this] { return rt().Find(MainPrefs::FULL_SCREEN_REWARD_RECEIVED) == nullptr; }, 3))
        << "closed once its animation is over";
  }
}

TEST_F(RewardPanelsTest, DecliningTheQuestionPlaysNoVideo) {
  StartHub();
  rt().Advance(1);
  ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_FREE_COINS));
  rt().Step();
  ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_QUESTION_X));
  // A second passes before the checks, so the question has time to close.
  rt().Advance(1);
  EXPECT_EQ(rt().Find("Full_Screen_Question"), nullptr);
  EXPECT_EQ(rt().Find(MainPrefs::FULL_SCREEN_REWARD_RECEIVED), nullptr);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(RewardPanelsTest, APanelWhoseAnimationNeverEndsStillGoesAway) {
  StartHub();
  rt().Advance(1);
  // Starts the video directly, without the offer button and the question, because this test is
  // about the panel alone.
  main().videoAd->PlayVideoAd(VideoAd::AD_TYPE_FREE_COINS);
  ASSERT_TRUE(rt().RunUntil([this] { return rt().Find(MainPrefs::FULL_SCREEN_REWARD_RECEIVED) != nullptr; }, 3));
  // Its animator loses the close animation.
  main().fullScreenRewardReceived->formComponents->animatorForm->runtimeAnimatorController = nullptr;
  // With no controller there is no closing animation whose end could be noticed, so the panel has
  // to leave by its time limit.
  ASSERT_TRUE(rt().Click(MainPrefs::FULL_SCREEN_REWARD_RECEIVED));
  // Waits one second longer than that limit, so the panel may use all of it and still pass.
  EXPECT_TRUE(rt().RunUntil([this] { return rt().Find(MainPrefs::FULL_SCREEN_REWARD_RECEIVED) == nullptr; },
                            FullScreenRewardReceived::MAX_CLOSE_SECONDS + 1));
}

}  // namespace
}  // namespace game::testing
