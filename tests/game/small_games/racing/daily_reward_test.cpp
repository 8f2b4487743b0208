// The timed racing-coin reward: the stored due time, the button's words, and the gift
// box that counts the coins into the purse.
#include <cstdint>
#include <string>

#include "engine/prefs/prefs.h"
#include "engine/time/clock.h"
#include "game/small_games/racing/daily_reward_controller_racing.h"
#include "game/small_games/racing/reward_ui_controller_racing.h"
#include "racing_fixture.h"

namespace game::testing {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using Kestrum::DailyRewardControllerRacing;
namespace clock = Kestrum::reward_clock;

// The text is a signed 64-bit number: the ticks in UTC with the top bit set to mark a local date.
// That bit alone is INT64_MIN, so one tick gives INT64_MIN + 1 and the dates here read as
// negative.
TEST(RacingRewardClock, TheDueTimeIsStoredAsALocalBinaryDateAndReadBack) {
  EXPECT_EQ(clock::EncodeDueTime(DateTime(), TimeSpan()), std::to_string(INT64_MIN)) << "only the local-kind bit";
  EXPECT_EQ(clock::EncodeDueTime(DateTime::FromTicks(1), TimeSpan()), std::to_string(INT64_MIN + 1));
  const DateTime due = *DateTime::TryCreate(2026, 3, 2, 16, 0, 0);
  for (const TimeSpan offset : {TimeSpan(), TimeSpan(2 * TimeSpan::TICKS_PER_HOUR), TimeSpan(-5 * TimeSpan::TICKS_PER_HOUR)}) {
    const std::string text = clock::EncodeDueTime(due, offset);
    EXPECT_EQ(text[0], '-') << "a local date reads negative";
    EXPECT_EQ(clock::DecodeDueTime(text, offset), due);
  }
  // Written at UTC+2, read after moving to UTC+0: the same instant, two hours earlier.
  EXPECT_EQ(clock::DecodeDueTime(clock::EncodeDueTime(due, TimeSpan(2 * TimeSpan::TICKS_PER_HOUR)), TimeSpan()),
            due.AddHours(-2));
  // Empty text, words, trailing letters and a number too big for 64 bits all give no date instead
  // of a wrong one.
  for (const char* bad : {"", "soon", "12x", "99999999999999999999"}) EXPECT_FALSE(clock::DecodeDueTime(bad, TimeSpan()));
}

// The hours wrap at a day: 26:03:04 left is shown as 02:03:04. A single tick left already reads
// 00:00:00 but is not due yet; the label changes at zero and stays for times past.
TEST(RacingRewardClock, TheButtonSaysGrabOrTheTimeLeftWithoutWholeDays) {
  struct Case {
    TimeSpan left;
    const char* label;
  };
  const std::int64_t s = TimeSpan::TICKS_PER_SECOND;
  for (const Case& c : {Case{TimeSpan(), "GRAB YOUR REWARD!"}, Case{TimeSpan(-3600 * s), "GRAB YOUR REWARD!"},
                        Case{TimeSpan(1), "REWARD IN 00:00:00"},
                        Case{TimeSpan((5 * 3600 + 59 * 60 + 59) * s), "REWARD IN 05:59:59"},
                        Case{TimeSpan((26 * 3600 + 3 * 60 + 4) * s), "REWARD IN 02:03:04"}})
    EXPECT_EQ(clock::ButtonLabel(c.left), c.label);
}

// Has no SetUp of its own, because the test loads the scene twice, the second time in a new
// runtime.
class RacingRewardTest : public RacingTest {
 protected:
  engine::Text& ButtonText() { return *screens().dailyRewardBtnText.get(); }
  Kestrum::RewardUIControllerRacing& Box() {
    return *screens().rewardUI->GetComponent<Kestrum::RewardUIControllerRacing>();
  }
  int Purse() { return Kestrum::CoinManagerRacing::Instance->Coins(); }
};

TEST_F(RacingRewardTest, AClaimOpensTheBoxCountsTheCoinsInAtItsEndAndTheCountdownOutlivesTheApp) {
  LoadRacingAlone();
  DismissTutorial();
  EXPECT_EQ(ButtonText().text, "GRAB YOUR REWARD!") << "nothing stored: due now";
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_DAILY_REWARD));
  ASSERT_TRUE(Shown("Reward_UI"));
  EXPECT_TRUE(engine::Prefs::HasKey(DailyRewardControllerRacing::NextRewardTimePPK));

  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_REWARD_CLOSE));
  EXPECT_TRUE(Shown("Reward_UI")) << "no closing while the box plays";
  int shown = 0;
  // Runs frame by frame and keeps the highest number shown while the purse is still 0. If the
  // coins were paid before the count had finished, that number would be below the reward.
  ASSERT_TRUE(rt().RunUntil([&] {
    if (Purse() == 0) shown = std::max(shown, std::stoi(Box().rewardText->text));
    return Purse() > 0;
  }));
  const int reward = Purse();
  EXPECT_EQ(shown, reward) << "the purse grows by the whole reward once the count is done";
  // The amount is random, so the checks cover its rule: a multiple of 5 from 20 to 50.
  EXPECT_EQ(reward % 5, 0);
  EXPECT_GE(reward, 20);
  EXPECT_LE(reward, 50);
  // The coins arrive while the box may still be playing, and the close button is ignored until
  // isRewarding clears.
  ASSERT_TRUE(rt().RunUntil([&] { return !Box().isRewarding; }));
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_REWARD_CLOSE));
  EXPECT_FALSE(Shown("Reward_UI"));
  rt().Step();
  // A search from position 0 that must return 0 tests the start of the text. The last digit is
  // left open, since a few seconds have passed since the claim.
  EXPECT_EQ(ButtonText().text.rfind("REWARD IN 05:59:5", 0), 0u) << ButtonText().text << ": six hours from the claim";

  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_DAILY_REWARD));
  EXPECT_FALSE(Shown("Reward_UI")) << "not due";

  // The app ends and starts again an hour later.
  const DateTime later = engine::Clock::Now().AddHours(1);
  // A new runtime stands for a restarted app, so the due time and the purse can come only from
  // storage. The due time is an absolute moment, so an hour away takes an hour off the countdown.
  StartRuntime(later);
  rt().LoadScene(GameScenes::SCENE_RACING);
  rt().Step();
  EXPECT_EQ(ButtonText().text.rfind("REWARD IN 04:59:5", 0), 0u) << ButtonText().text;
  EXPECT_EQ(Purse(), reward);
}

}  // namespace
}  // namespace game::testing
