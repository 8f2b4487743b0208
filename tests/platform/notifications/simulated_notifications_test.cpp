/*
 * Tests the simulated notification service: sending on a registered channel, the move from
 * scheduled to displayed as time advances, cancelling, and the file that carries the state across
 * restarts. The fixture keeps one folder while Start() replaces the runtime on top of it, so
 * whatever is still there after a restart was read from disk. Notes() fetches the current service
 * on each call, because a reference kept from before a restart would belong to the old run.
 */
#include "platform/notifications/simulated_notifications.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "engine/testing/test_runtime.h"
#include "engine/time/clock.h"
#include "platform/services.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

const NotificationChannel CHANNEL{"IdChannel1", "Channel 1", "Generic notifications", 4, false, false, false, 0};

// The fire time is counted from the clock's current time at the moment of the call, so a runtime
// must already exist.
Notification Reminder(const std::string& text, double hours) {
  return {"Bimbly", text, "notify_icon_small", "notify_icon_large", engine::Clock::Now().AddHours(hours), 0, 1, true};
}

// Keeps the order of the list, so comparing the texts also checks the sorting.
std::vector<std::string> Texts(const std::vector<ScheduledNotification>& list) {
  std::vector<std::string> texts;
  for (const auto& s : list) texts.push_back(s.notification.text);
  return texts;
}

// Restarts share one data folder, as a relaunch of the app on one device would.
class SimulatedNotificationsTest : public ::testing::Test {
 protected:
  SimulatedNotificationsTest()
      : folder(fs::temp_directory_path() / ("bimbly-notifications-" + std::to_string(getpid()))) {
    fs::remove_all(folder);
    Start();
  }
  ~SimulatedNotificationsTest() override {
    rt.reset();
    fs::remove_all(folder);
  }
  void Start() {
    // The old runtime must be gone before the new one is built. Assignment alone would construct
    // the new one first, and both would use the folder at once.
    rt.reset();
    engine::TestRuntime::Options options;
    options.dataDir = folder;
    rt = std::make_unique<engine::TestRuntime>(options);
  }
  SimulatedNotifications& Notes() { return SimulatedNotifications::Current(); }
  fs::path File() { return rt->runtime().options().dataDir / SimulatedNotifications::FILE_NAME; }

  fs::path folder;
  std::unique_ptr<engine::TestRuntime> rt;
};

TEST_F(SimulatedNotificationsTest, SentNotificationsAreScheduledSoonestFirstWithIncreasingIds) {
  ASSERT_EQ(&Services::Notifications(), &Notes());
  Notes().RegisterChannel(CHANNEL);
  const int later = Notes().Send(Reminder("free card", 24), CHANNEL.id);
  const int sooner = Notes().Send(Reminder("bonus room", 1), CHANNEL.id);
  // Ids follow the order of sending, while the list follows the fire time, so the first entry has
  // the higher id.
  EXPECT_GT(sooner, later);
  const auto scheduled = Notes().Scheduled();
  EXPECT_EQ(Texts(scheduled), (std::vector<std::string>{"bonus room", "free card"}));
  EXPECT_EQ(scheduled[0].id, sooner);
  EXPECT_EQ(scheduled[0].channelId, CHANNEL.id);
  EXPECT_TRUE(scheduled[0].notification.autoCancel);
}

TEST_F(SimulatedNotificationsTest, SendingOnAnUnknownChannelIsRefusedAndLogged) {
  EXPECT_EQ(Notes().Send(Reminder("lost", 1), "NoChannel"), -1);
  EXPECT_TRUE(Notes().Scheduled().empty());
  EXPECT_TRUE(rt->LogContains("no channel 'NoChannel'"));
}

TEST_F(SimulatedNotificationsTest, DueNotificationsMoveToDisplayedAndCancelsClearEachList) {
  Notes().RegisterChannel(CHANNEL);
  // A sixtieth of an hour is 60 s: after 59 s nothing is shown, and after 61 s this one has moved
  // while the one due at 3600 s still waits.
  Notes().Send(Reminder("soon", 1.0 / 60), CHANNEL.id);
  Notes().Send(Reminder("later", 1), CHANNEL.id);
  rt->Advance(59);
  EXPECT_TRUE(Notes().Displayed().empty());
  rt->Advance(2);
  EXPECT_EQ(Texts(Notes().Displayed()), (std::vector<std::string>{"soon"}));
  EXPECT_EQ(Texts(Notes().Scheduled()), (std::vector<std::string>{"later"}));

  Notes().CancelAllScheduled();
  EXPECT_TRUE(Notes().Scheduled().empty());
  EXPECT_EQ(Notes().Displayed().size(), 1u);
  Notes().CancelAllDisplayed();
  EXPECT_TRUE(Notes().Displayed().empty());
}

TEST_F(SimulatedNotificationsTest, ScheduleAndChannelsSurviveARestart) {
  Notes().RegisterChannel(CHANNEL);
  // Kept in a variable so that the reloaded fire time can be compared with the very value that was
  // sent.
  const Notification sent = Reminder("bonus room", 1);
  const int id = Notes().Send(sent, CHANNEL.id);
  Start();
  ASSERT_EQ(Notes().channels().size(), 1u);
  EXPECT_EQ(Notes().channels()[0].description, "Generic notifications");
  EXPECT_EQ(Notes().channels()[0].importance, 4);
  const auto scheduled = Notes().Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0].id, id);
  EXPECT_EQ(scheduled[0].notification.fireTime, sent.fireTime);
  EXPECT_EQ(scheduled[0].notification.largeIcon, "notify_icon_large");
  // The id counter has to survive the restart too; starting over could give the new notification
  // an id still in use.
  EXPECT_GT(Notes().Send(Reminder("next", 2), CHANNEL.id), id) << "an id was given twice";
}

TEST_F(SimulatedNotificationsTest, UnreadableScheduleIsKeptAsideLoggedAndStartedAfresh) {
  // Three ways to be unreadable: text that is not JSON, valid JSON with a string where the id
  // should be a number, and a version that is not supported.
  const std::string cases[] = {"{ not json", R"({"version": 1, "nextId": 2, "channels": [], "scheduled": [{"id": "x"}],
                                                "displayed": []})",
                               R"({"version": 99})"};
  for (const std::string& content : cases) {
    SCOPED_TRACE(content);
    rt.reset();
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    // The path is spelled out because File() needs a live runtime, and the content must be in
    // place before Start() loads it.
    std::ofstream(folder / "data" / SimulatedNotifications::FILE_NAME) << content;
    Start();
    EXPECT_TRUE(Notes().Scheduled().empty());
    EXPECT_TRUE(rt->LogContains("kept as"));
    fs::path aside = File();
    // The number is 1 in every row because the folder is wiped before each.
    aside += ".broken-1";
    std::ifstream kept(aside);
    std::string read((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(read, content);
    Notes().RegisterChannel(CHANNEL);
    Notes().Send(Reminder("fresh", 1), CHANNEL.id);
    // A second restart shows that the replacement file was written and can be read back.
    Start();
    EXPECT_EQ(Texts(Notes().Scheduled()), (std::vector<std::string>{"fresh"}));
  }
}

}  // namespace
}  // namespace platform
