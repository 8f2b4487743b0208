// The reminders rescheduled on each loss of focus and on quitting, and the exit to the
// background from the exit dialog.
#include <cstdlib>
#include <ctime>

#include "game/ads_services/local_time.h"
#include "game/ads_services/notifications_register.h"
#include "game/ads_services/u_native_lib_notification.h"
#include "tests/game/baby_home/hub_fixture.h"
#include "platform/device/simulated_device.h"
#include "platform/notifications/simulated_notifications.h"

namespace game::testing {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// A fixed start makes the expected times exact. The date is valid, so the result can be
// dereferenced without a check.
const DateTime NOW = *DateTime::TryCreate(2026, 5, 4, 9, 30, 0);

using RemindersTest = HubTest;

// Focus is lost at 9:30 and again at 10:00, and the hours are counted from the second loss, so the
// first reminder falls at 11:00. If the earlier ones were not cancelled, sixteen would be pending.
TEST_F(RemindersTest, EachLossOfFocusReplacesTheRemindersWithEightCountedFromThen) {
  StartHub(NOW);
  auto& notifications = platform::SimulatedNotifications::Current();
  rt().runtime().SetApplicationFocus(false);
  rt().runtime().SetApplicationFocus(true);
  engine::Clock::Advance(TimeSpan::FromMinutes(30));
  // Cleared after the first loss, so the call order checked below belongs to the second one alone.
  notifications.callLog().Clear();
  const DateTime lost = engine::Clock::Now();
  rt().runtime().SetApplicationFocus(false);

  const auto pending = notifications.Scheduled();
  ASSERT_EQ(pending.size(), 8u) << "not sixteen";
  // Keyed by hours from the loss of focus, which sorts the reminders whatever order they were
  // scheduled in. Two at the same hour would fall together, and the size check would notice.
  std::map<double, std::string> byHours;
  for (const auto& s : pending) {
    EXPECT_EQ(s.channelId, "IdChannelBimbly1");
    EXPECT_EQ(s.notification.title, "Bimbly");
    EXPECT_EQ(s.notification.smallIcon, "notify_icon_small");
    EXPECT_TRUE(s.notification.autoCancel);
    byHours[(s.notification.fireTime - lost).TotalHours()] = s.notification.text;
  }
  const std::vector<double> hours = {1, 3, 12, 24, 25, 72, 144, 250};
  ASSERT_EQ(byHours.size(), hours.size());
  auto it = byHours.begin();
  for (double h : hours) EXPECT_DOUBLE_EQ((it++)->first, h);
  EXPECT_EQ(byHours[1], UNativeLibNotification::TEXT_BONUS_ROOM);
  EXPECT_EQ(byHours[24], UNativeLibNotification::TEXT_FREE_CARD);
  // These six take some text from the shared list, so only membership can be checked. The
  // reminders at 1 h and 24 h have fixed texts.
  for (double h : {3.0, 12.0, 25.0, 72.0, 144.0, 250.0}) {
    const auto& texts = UNativeLibNotification::notifyText;
    EXPECT_NE(std::find(texts.begin(), texts.end(), byHours[h]), texts.end()) << h;
  }
  const auto names = notifications.callLog().Names();
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
            (std::vector<std::string>{"RegisterChannel", "CancelAllScheduled", "CancelAllDisplayed"}))
      << "everything is cancelled before the new ones go out";
  const platform::NotificationChannel& channel = notifications.channels().at(0);
  EXPECT_EQ(channel.importance, 4);
  EXPECT_FALSE(channel.showsBadge);
  EXPECT_EQ(channel.lockScreenVisibility, 0);

  // Quitting schedules them again, from the moment of quitting.
  engine::Clock::Advance(TimeSpan::FromHours(2));
  const DateTime quit = engine::Clock::Now();
  QuitHub();
  // Thirty minutes after quitting, even the earliest reminder, due after one hour, is still ahead,
  // so all eight must still be pending.
  StartRuntime(quit + TimeSpan::FromMinutes(30));
  const auto afterQuit = platform::SimulatedNotifications::Current().Scheduled();
  ASSERT_EQ(afterQuit.size(), 8u);
  EXPECT_EQ(afterQuit.front().notification.fireTime, quit + TimeSpan::FromHours(1));
}

// Summer time starts in Berlin at 02:00 on 29 March 2026: 24 h after 20:00 the day before
// is 21:00 on the clock.
TEST(LocalTimeAfterTest, CountsRealHoursAcrossADaylightSavingChange) {
  // The text returned by getenv may change once the variable is set, so it is copied first. The
  // zone is put back at the end, or later tests in the same process would run in Berlin time.
  const char* saved = std::getenv("TZ");
  const std::string before = saved ? saved : "";
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  // In spring the night loses an hour, so 24 h after 20:00 is 21:00; in autumn it gains one, which
  // gives 19:00. The third case crosses no change: 250 h are 10 days and 10 hours, so 9:30 on 4
  // May becomes 19:30 on 14 May.
  struct Case {
    DateTime now;
    double hours;
    DateTime expected;
  } cases[] = {
      {*DateTime::TryCreate(2026, 3, 28, 20, 0, 0), 24, *DateTime::TryCreate(2026, 3, 29, 21, 0, 0)},
      {*DateTime::TryCreate(2026, 10, 24, 20, 0, 0), 24, *DateTime::TryCreate(2026, 10, 25, 19, 0, 0)},
      {*DateTime::TryCreate(2026, 5, 4, 9, 30, 0), 250, *DateTime::TryCreate(2026, 5, 14, 19, 30, 0)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LocalTimeAfter(c.now, TimeSpan::FromHours(c.hours)).ToString(), c.expected.ToString())
        << c.now.ToString();
  if (saved)
    setenv("TZ", before.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

// The second press comes while the dialog is closing, almost at the same moment as the first.
// After 0.6 s nothing may have happened; after 1.1 s both presses would have passed their 0.7 s,
// so a count of one shows that the second scheduled nothing.
TEST_F(RemindersTest, LeaveClosesTheExitDialogAndSendsTheAppToTheBackgroundAfterSevenTenths) {
  StartHub();
  auto& device = platform::SimulatedDevice::Current();
  rt().PressKey(engine::KeyCode::Escape);
  ASSERT_TRUE(FormShown(Forms::FORM_EXIT));
  rt().Advance(0.3);
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_EXIT_OK, [this] { return forms().isClosingForm; }));
  ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_EXIT_OK)) << "a second press while it closes";
  rt().Advance(0.6);
  EXPECT_EQ(device.callLog().Count("MoveTaskToBack"), 0);
  EXPECT_FALSE(FormShown(Forms::FORM_EXIT));
  rt().Advance(0.5);
  EXPECT_EQ(device.callLog().Count("MoveTaskToBack"), 1) << "once, however often Leave was pressed";
  // Leaving only sends the app to the background, so no quit may be requested and the main game
  // must still be active for the player's return.
  EXPECT_FALSE(rt().runtime().quitRequested()) << "the app is not closed";
  EXPECT_TRUE(switcher().mainGame->activeSelf());
}

}  // namespace
}  // namespace game::testing
