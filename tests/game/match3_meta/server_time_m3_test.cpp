// The server date against a server on 127.0.0.1: each kind of answer, what the date
// becomes, and how often the listeners hear of it.
#include "game/match3_meta/server_time_m3.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/resources/settings.h"
#include "engine/testing/test_runtime.h"
#include "engine/time/clock.h"
#include "platform/http/curl_http.h"

namespace {

using Steady = std::chrono::steady_clock;

// The answer the server gives, chosen per test.
struct Answer {
  int status = 200;
  std::string body;
  bool stall = false;  // answers only after the client gave up
};

// The handler runs on the listener thread while the test steps frames on its own, so a test
// chooses its answer before the first request is made, and the flag changed in mid-request is
// atomic.
class ServerTimeM3Test : public testing::Test {
 protected:
  ServerTimeM3Test() {
    server.Get(ServerTimeM3::URL_PATH, [this](const httplib::Request&, httplib::Response& res) {
      // Three seconds bound the stall, so a test that never sets release cannot hold the server
      // thread for good.
      const auto give_up = Steady::now() + std::chrono::seconds(3);
      while (answer.stall && !release && Steady::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      res.status = answer.status;
      res.set_content(answer.body, "text/plain");
    });
    // The system picks a free port, so runs side by side do not collide. Binding comes before the
    // thread starts because the port must be known for the host setting, which in turn must be in
    // place before an object asks.
    port = server.bind_to_any_port("127.0.0.1");
    listener = std::thread([this] { server.listen_after_bind(); });
    engine::Settings::Set(ServerTimeM3::HOST_SETTING, "http://127.0.0.1:" + std::to_string(port));
    received = ServerTimeM3::OnDateReceived().Add([this] { ++events; });
  }
  ~ServerTimeM3Test() override {
    // The order matters: release ends a stalled handler at once, the subscription goes while the
    // runtime still exists, and the server stops before the join, since listen_after_bind returns
    // only then. Destroying a thread that was not joined would terminate the program.
    release = true;
    received = {};
    rt.reset();
    server.stop();
    listener.join();
  }

  // Steps frames until both requests of a new object were answered (or `seconds` of wall time).
  ServerTimeM3* Fetch(double seconds = 5) {
    // The loop ends on the events counted, not on the answers themselves. An answer that raises no
    // event therefore costs the full wall time, and a second call in one test must first set
    // events back to 0.
    auto* time = engine::GameObject::Create("ServerTime")->AddComponent<ServerTimeM3>();
    const auto end = Steady::now() + std::chrono::duration<double>(seconds);
    while (Steady::now() < end && events < 2) {
      rt->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    rt->Step(2);
    return time;
  }

  httplib::Server server;
  int port = 0;
  std::thread listener;
  std::atomic<bool> release{false};
  Answer answer;
  std::unique_ptr<engine::TestRuntime> rt = std::make_unique<engine::TestRuntime>();
  int events = 0;
  engine::Subscription received;
};

struct AnswerCase {
  const char* name;
  Answer answer;
  // Read only when taken is true; a refused answer leaves no date to compare.
  bool deviceTime;  // the device's time is taken
  bool taken;       // any date was taken (and announced)
};

// The status is judged before the body: 404 with a well-formed date still gives the device's time,
// as does an empty 200, while a 200 with unreadable text gives no date and no event.
const AnswerCase ANSWERS[] = {
    {"Valid", {200, "2026-05-17 08:30:00"}, false, true},
    {"ValidWithANewline", {200, " 2026-05-17 08:30:00\r\n"}, false, true},
    {"Empty", {200, ""}, true, true},
    {"ErrorStatusWithABody", {503, "<html>2026-05-17 08:30:00</html>"}, true, true},
    {"ErrorStatusWithADate", {404, "2026-05-17 08:30:00"}, true, true},
    {"Garbage", {200, "<html>hello</html>"}, false, false},
    {"DayAndMonthTheOtherWay", {200, "17/05/2026 08:30:00"}, false, false},
};

class ServerAnswerTest : public ServerTimeM3Test, public testing::WithParamInterface<AnswerCase> {};

TEST_P(ServerAnswerTest, DateReceivedAndEvents) {
  const AnswerCase& c = GetParam();
  answer = c.answer;
  const engine::DateTime device = engine::Clock::Now();
  ServerTimeM3* time = Fetch(c.taken ? 5 : 1);
  EXPECT_EQ(time->dateReceived, c.taken);
  // One event per answered request: created enabled, the object asks twice.
  EXPECT_EQ(events, c.taken ? 2 : 0);
  if (!c.taken) {
    EXPECT_TRUE(time->serverTime.IsZero());
    EXPECT_TRUE(ServerTimeM3::CurrentDate().IsZero());
  } else if (c.deviceTime) {
    EXPECT_LT(std::abs((time->serverTime - device).TotalSeconds()), 60);
  } else {
    EXPECT_EQ(time->serverTime, *engine::DateTime::TryCreate(2026, 5, 17, 8, 30, 0));
  }
}

INSTANTIATE_TEST_SUITE_P(ServerTime, ServerAnswerTest, testing::ValuesIn(ANSWERS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerTimeM3Test, NoServerAndATimeOutGiveTheDevicesTime) {
  answer.stall = true;
  // 0.3 s is well below the server's 3 s stall, so the client gives up first and both requests fit
  // into the 5 s of Fetch.
  platform::CurlHttp::Current().SetTimeout(0.3);
  ServerTimeM3* time = Fetch();
  EXPECT_TRUE(time->dateReceived);
  EXPECT_EQ(events, 2);
  // Nothing is expected to listen on port 1, so this covers a failed connection where the part
  // above covers a slow answer.
  engine::Settings::Set(ServerTimeM3::HOST_SETTING, "http://127.0.0.1:1");
  events = 0;
  ServerTimeM3* offline = Fetch();
  EXPECT_TRUE(offline->dateReceived);
  EXPECT_EQ(events, 2);
}

TEST_F(ServerTimeM3Test, TheDateMovesOnWithTheTimeSinceTheAnswer) {
  answer.body = "2026-05-17 08:30:00";
  ServerTimeM3* time = Fetch();
  ASSERT_TRUE(time->dateReceived);
  // CurrentDate moves with the clock, while serverTime keeps the answer as received: after 90 s
  // the first reads about 08:31:30 and the second still 08:30:00.
  const engine::DateTime first = ServerTimeM3::CurrentDate();
  rt->Advance(90);
  EXPECT_NEAR((ServerTimeM3::CurrentDate() - first).TotalSeconds(), 90, 1);
  EXPECT_EQ(time->serverTime, *engine::DateTime::TryCreate(2026, 5, 17, 8, 30, 0));
}

TEST_F(ServerTimeM3Test, AnAnswerAfterTheObjectIsGoneIsDropped) {
  answer.stall = true;
  auto* time = engine::GameObject::Create("ServerTime")->AddComponent<ServerTimeM3>();
  rt->Step();
  // The stalled handler still holds its answer here, so the object goes first and release lets the
  // answer out afterwards.
  engine::Destroy(time->gameObject());
  release = true;
  rt->Advance(1);
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(ServerTimeM3::THIS);
}

}  // namespace
