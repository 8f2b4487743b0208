// The cross-promotion badge against the maker's server, here a server on 127.0.0.1: each
// kind of answer, what the badge shows, and what tapping it opens and remembers.
#include "game/ads_services/badge.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "engine/prefs/prefs.h"
#include "engine/render/texture.h"
#include "engine/resources/settings.h"
#include "tests/game/baby_home/hub_fixture.h"
#include "platform/device/url_opener.h"

namespace game::testing {
namespace {

using Steady = std::chrono::steady_clock;

// The id under which the badge recognises its own app. An entry with this id is not promoted, and
// the tests below expect it at the head of the remembered list.
const std::string OWN_ID = "com.quillsey.bimbly";

// A real PNG made in memory, 16 pixels wide, so a badge texture of that width shows that the
// served icon was fetched and decoded.
std::string IconBytes() {
  const auto bytes = engine::Texture2D::Solid(engine::Color::Rgb(40, 160, 240), 16, 16)->EncodeToPNG();
  return std::string(bytes.begin(), bytes.end());
}

// The maker's server: the list's answer chosen per test, icons a0.png ... a9.png.
class BadgeTest : public HubTest {
 protected:
  // The handlers run on the server's threads while the test steps frames on its own. The status,
  // the list and the icon numbers are therefore touched only under the mutex, and the flags and
  // the request count are atomic.
  BadgeTest() {
    server.Get(Badge::BADGE_URLS, [this](const httplib::Request&, httplib::Response& res) {
      ++listRequests;
      // A stalled answer waits until it is released, or 3 s at most, so it cannot hold up the
      // server's shutdown for good. The wait comes before the lock, which leaves Serve and
      // IconsAsked free to run meanwhile.
      const auto give_up = Steady::now() + std::chrono::seconds(3);
      while (stall && !release && Steady::now() < give_up) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      std::lock_guard lock(mutex);
      res.status = status;
      res.set_content(list, "text/plain");
    });
    server.Get(R"(/android/ad_badge/new/a(\d+)\.png)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      // The captured digits are the icon's number, so a request for a3.png is recorded as 3.
      icons.push_back(std::stoi(req.matches[1]));
      res.set_content(IconBytes(), "image/png");
    });
    // Binding comes first and picks a free port, so the port is known before the listening thread
    // starts and before a test writes it into the settings.
    port = server.bind_to_any_port("127.0.0.1");
    listener = std::thread([this] { server.listen_after_bind(); });
  }
  // The order matters: releasing frees a stalled handler, dropping the runtime ends the client
  // side, and stop() makes the listening call return so that join() can finish. A thread still
  // joinable when its object is destroyed would terminate the whole test program.
  ~BadgeTest() override {
    release = true;
    rt_.reset();
    server.stop();
    listener.join();
  }

  // Takes the lock because a handler may be reading the same values. A list set here is used from
  // the next answer on.
  void Serve(int answerStatus, std::string answerList) {
    std::lock_guard lock(mutex);
    status = answerStatus;
    list = std::move(answerList);
  }
  // The hub on the badge's server; returns once the list (and an icon, if one is due) has
  // been answered.
  void StartHubOnServer() {
    // The host is written after the runtime starts and before the hub loads, so the badge finds it
    // when it asks for the list.
    StartRuntime();
    engine::Settings::Set(Badge::HOST_SETTING, "http://127.0.0.1:" + std::to_string(port) + "/");
    LoadHub();
    // The count is not reset between launches. When a test starts the hub a second time this
    // returns at once, and Settle alone gives the answer time to arrive.
    WaitFor([this] { return listRequests > 0; });
    Settle();
  }
  // Steps frames (as real time goes by) until `done`, for at most `seconds`.
  bool WaitFor(const std::function<bool()>& done, double seconds = 5) {
    // Measured in real time because the server answers in real time, whatever the simulated clock
    // says. Each turn steps one frame so the game can take in what has arrived.
    const auto end = Steady::now() + std::chrono::duration<double>(seconds);
    while (Steady::now() < end && !done()) {
      rt().Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more after the limit, so a condition that came true on the last step still
    // counts.
    return done();
  }
  // Lets answers under way arrive.
  void Settle() {
    // The condition never holds, so the full 0.3 s of frames go by.
    WaitFor([] { return false; }, 0.3);
  }
  Badge& badge() { return *main().GetBadge(); }
  bool BadgeShown() { return rt().Find(MainPrefs::BUTTON_BADGE_1) != nullptr; }
  std::vector<int> IconsAsked() {
    std::lock_guard lock(mutex);
    return icons;
  }

  httplib::Server server;
  int port = 0;
  std::thread listener;
  std::mutex mutex;
  int status = 200;
  std::string list;
  std::vector<int> icons;
  std::atomic<int> listRequests{0};
  std::atomic<bool> stall{false};
  std::atomic<bool> release{false};
};

// The icon numbers are positions in the served list, counted from zero: with the own id first,
// com.maker.one is entry 1 and its icon is a1.png. An empty log text means that no message is
// looked for.
struct AnswerCase {
  const char* name;
  int status;
  std::string list;
  std::string promoted;  // the app shown, empty: the badge stays hidden
  std::vector<int> icons;
  const char* log;
};

class BadgeAnswerTest : public BadgeTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(BadgeAnswerTest, TheBadgeShowsTheFirstAppNotPromotedOnlyForAListOfPackageIds) {
  const AnswerCase& c = GetParam();
  Serve(c.status, c.list);
  StartHubOnServer();
  EXPECT_EQ(BadgeShown(), !c.promoted.empty());
  EXPECT_EQ(badge().badgeUrl1, c.promoted);
  EXPECT_EQ(IconsAsked(), c.icons);
  // The first character of an empty string is its terminator, zero, so cases without an expected
  // message skip the check.
  if (c.log[0]) {
    EXPECT_TRUE(rt().LogContains(c.log)) << c.log;
  }
  if (BadgeShown()) {
    EXPECT_EQ(badge().rawBadge1->texture->width(), 16);
  }
}

// Rejected entries still count as positions. "BadPackageIds" splits at the semicolons into five
// entries, of which 0, 1, 2 and 4 are refused, so com.maker.two is shown with icon 3 and the log
// speaks of four. "Garbage" passes an explicit length because a plain C string would end at the
// zero byte inside it.
INSTANTIATE_TEST_SUITE_P(
    Hub, BadgeAnswerTest,
    ::testing::Values(
        AnswerCase{"ListOk", 200, OWN_ID + ";com.maker.one;com.maker.two\n", "com.maker.one", {1}, ""},
        AnswerCase{"ErrorStatus", 500, "com.maker.one", "", {}, "Error: HTTP status 500"},
        AnswerCase{"Garbage", 200, std::string("\x89PNG\0\xff<html>oops</html>", 22), "", {},
                   "entries of the list are not package ids"},
        AnswerCase{"BadPackageIds", 200, "javascript:alert(1);com.evil.app\";x\n;com.maker.two;../../a", "com.maker.two",
                   {3}, "Badge: 4 entries of the list are not package ids"},
        AnswerCase{"OnlyItself", 200, OWN_ID + "\r\n", "", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The client gives up after 0.3 s while the server holds the answer for up to 3 s. The answer is
// then released and given time to arrive, and even so it must neither show the badge nor lead to a
// request for an icon.
TEST_F(BadgeTest, ATimeoutIsAFailureAndTheBadgeStaysHidden) {
  stall = true;
  Serve(200, "com.maker.one");
  StartRuntime();
  engine::Settings::Set("platform.http.timeoutSeconds", 0.3);
  engine::Settings::Set(Badge::HOST_SETTING, "http://127.0.0.1:" + std::to_string(port));
  LoadHub();
  EXPECT_TRUE(WaitFor([this] { return rt().LogContains("Error: "); }, 3));
  release = true;
  Settle();
  EXPECT_FALSE(BadgeShown());
  EXPECT_TRUE(IconsAsked().empty());
}

TEST_F(BadgeTest, TappingOpensTheStorePageOnceAndTheAppIsNeverPromotedAgain) {
  // A list written on another system: CRLF and a final newline.
  Serve(200, "com.maker.one\r\n;com.maker.two\r\n;" + OWN_ID + "\r\n");
  StartHubOnServer();
  ASSERT_TRUE(BadgeShown());
  ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_BADGE_1));
  // Waiting for the badge to go first is what makes the next wait meaningful; otherwise the old
  // badge would satisfy it at once.
  ASSERT_TRUE(WaitFor([this] { return !BadgeShown(); })) << "hidden until the next icon arrives";
  ASSERT_TRUE(WaitFor([this] { return BadgeShown(); }));
  EXPECT_EQ(platform::UrlOpener::Current().opened(), (std::vector<std::string>{"market://details?id=com.maker.one"}));
  EXPECT_EQ(badge().badgeUrl1, "com.maker.two");
  EXPECT_EQ(IconsAsked(), (std::vector<int>{0, 1}));
  // The own id comes first, then each tapped app in the order of the taps. The line ends of the
  // served list must not get into the stored one, or the ids would not match on the next launch.
  EXPECT_EQ(engine::Prefs::GetString(Badge::PREF_LOCAL_BADGE_URLS), OWN_ID + ";com.maker.one");

  ASSERT_TRUE(rt().Click(MainPrefs::BUTTON_BADGE_1));
  Settle();
  EXPECT_FALSE(BadgeShown()) << "every other app was promoted";
  EXPECT_EQ(engine::Prefs::GetString(Badge::PREF_LOCAL_BADGE_URLS), OWN_ID + ";com.maker.one;com.maker.two");

  // The next launches promote none of them again, and the stored list stays as it is.
  QuitHub();
  // Two launches, so the second starts from whatever the first one left in the preferences. An
  // entry added twice would show up here.
  for (int i = 0; i < 2; ++i) {
    StartHubOnServer();
    EXPECT_FALSE(BadgeShown());
    EXPECT_EQ(engine::Prefs::GetString(Badge::PREF_LOCAL_BADGE_URLS), OWN_ID + ";com.maker.one;com.maker.two");
    QuitHub();
  }
}

// The server stands ready with an app that could be promoted, so the lack of requests can only
// come from the store kind. StartHubOnServer is not used because it waits for a request that must
// not come.
TEST_F(BadgeTest, AStoreOtherThanTheDefaultNeverAsksForTheList) {
  Serve(200, "com.maker.one");
  StartRuntime();
  engine::Settings::Set("store.kind", "HuaweiAppGallery");
  engine::Settings::Set(Badge::HOST_SETTING, "http://127.0.0.1:" + std::to_string(port));
  LoadHub();
  Settle();
  EXPECT_EQ(listRequests, 0);
  EXPECT_FALSE(BadgeShown());
}

}  // namespace
}  // namespace game::testing
