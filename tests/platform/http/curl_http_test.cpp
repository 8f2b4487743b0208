/*
 * Runs the curl-based HTTP service against a real server on the loopback address and checks
 * results, limits, timeouts, cancelling and shutdown. The server answers on its own threads, while
 * callbacks reach the test only as it steps the runtime, so waiting for an answer means stepping
 * frames in a loop. A request yields a result whose kind names the outcome. The fixture owns both
 * sides and takes them down in a fixed order, client first.
 */
#include "platform/http/curl_http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "engine/testing/test_runtime.h"
#include "platform/services.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// The length is given because the data contains zero bytes. Built from the literal alone, the
// string would end at the first of them, after 8 of the 16 bytes.
const std::string IMAGE_BYTES("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// A port nothing listens on: bound once to learn a free number, then closed.
int ClosedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed sin_port asks the system to pick a free port. getsockname then reads back the
  // choice, in network byte order, hence the ntohs on return.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

// A server on 127.0.0.1 whose answers the tests choose by path. "/slow" answers only
// when released (or after 5 s), so no test waits on it longer than it must.
class CurlHttpTest : public ::testing::Test {
 protected:
  CurlHttpTest() {
    server.Get("/text",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("<h1>not found</h1>", "text/html");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      // One byte over the limit, the smallest body that must be refused.
      res.set_content(std::string(Http::TEXT_LIMIT_BYTES + 1, 'x'), "text/plain");
    });
    // No length given: the limit must hold while the body streams in.
    server.Get("/big-stream", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t sent, httplib::DataSink& sink) {
        const std::string chunk(64 * 1024, 'y');
        // The provider is called repeatedly with the number of bytes sent so far. Stopping at four
        // times the limit keeps the response finite even if the client reads on past its own
        // limit.
        if (sent >= 4 * Http::TEXT_LIMIT_BYTES) {
          sink.done();
          return true;
        }
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server.Get("/image",
               [](const httplib::Request&, httplib::Response& res) { res.set_content(IMAGE_BYTES, "image/png"); });
    server.Get("/large-image", [](const httplib::Request&, httplib::Response& res) {
      // Twice the text limit, so a download that applied the text limit to images would fail here.
      res.set_content(std::string(2 * Http::TEXT_LIMIT_BYTES, 'z'), "image/png");
    });
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Runs on a server thread while the test thread sets the flag, which is why release is
      // atomic.
      const auto give_up = Clock::now() + std::chrono::seconds(5);
      while (!release && Clock::now() < give_up) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      res.set_content("late", "text/plain");
    });
    server.Get("/to-file",
               [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    // Binding comes before the thread starts, so the port number is known by the time a test
    // builds its first URL.
    port = server.bind_to_any_port("127.0.0.1");
    listener = std::thread([this] { server.listen_after_bind(); });
  }
  ~CurlHttpTest() override {
    // Order matters here. The flag lets a waiting "/slow" handler return at once, and resetting
    // the runtime ends the client side while the server still exists. Then stop() makes
    // listen_after_bind() return, without which join() would block forever.
    release = true;
    rt.reset();
    server.stop();
    listener.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
  long Frame() { return rt->runtime().clock().frameCount; }
  // Steps frames until `done` holds, at most `seconds` of wall time.
  bool WaitFor(const std::function<bool()>& done, double seconds = 10) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (Clock::now() > end) return false;
      // Stepping is what delivers callbacks, so sleeping alone would never make the condition
      // true. The short sleep after it leaves time for the worker and the server.
      rt->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  HttpTextResult GetText(const std::string& url) {
    std::optional<HttpTextResult> result;
    Services::Http().GetText(url, [&](const HttpTextResult& r) { result = r; });
    EXPECT_TRUE(WaitFor([&] { return result.has_value(); })) << "no answer for " << url;
    // If no answer came, the expectation above has already failed, and the default result lets the
    // caller go on without reading an empty optional.
    return result.value_or(HttpTextResult{});
  }

  httplib::Server server;
  int port = 0;
  std::thread listener;
  std::atomic<bool> release{false};
  std::unique_ptr<engine::TestRuntime> rt = std::make_unique<engine::TestRuntime>();
};

TEST_F(CurlHttpTest, TextArrivesOnTheMainThreadOnALaterFrame) {
  const long asked = Frame();
  std::optional<HttpTextResult> result;
  std::thread::id thread;
  long answered = 0;
  Services::Http().GetText(Url("/text"), [&](const HttpTextResult& r) {
    result = r;
    thread = std::this_thread::get_id();
    answered = Frame();
  });
  // Holds however fast the server replies, since delivery waits for a stepped frame.
  EXPECT_FALSE(result) << "answered inside the call";
  ASSERT_TRUE(WaitFor([&] { return result.has_value(); }));
  EXPECT_EQ(result->kind, HttpResultKind::Ok);
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(result->text, "hello");
  EXPECT_EQ(thread, std::this_thread::get_id());
  EXPECT_GT(answered, asked);
}

TEST(HttpNamesTest, OnlyHostsUnderTheReservedNamesNeverResolve) {
  // What counts is the last label of the host, compared without regard to case and after dropping
  // user info, port and a trailing dot. So "Box.TEST:81" matches, while "notexample" is a
  // different label and "example.com" ends in "com". Text without "://" has no host to match.
  const std::pair<const char*, bool> cases[] = {
      {"https://time.quillsey.example/date", true}, {"http://example/", true},
      {"http://u:p@Box.TEST:81/x?y", true},         {"http://h.invalid.", true},
      {"https://example.com/", false},              {"http://notexample/", false},
      {"http://127.0.0.1:8080/text", false},        {"http://localhost/", false},
      {"no scheme.example", false},
  };
  for (const auto& [url, never] : cases) EXPECT_EQ(NeverResolves(url), never) << url;
}

TEST_F(CurlHttpTest, EveryFailureSaysWhichAndCarriesNoText) {
  struct Case {
    std::string url;
    HttpResultKind kind;
    int status;
  };
  // The status is what the server sent before the failure: an oversized body still reports 200,
  // while "/slow" sends nothing before the timeout and reports 0. A redirect to a file: address
  // fails just as asking for one directly does.
  const Case cases[] = {
      {Url("/missing"), HttpResultKind::HttpError, 404},
      {Url("/big"), HttpResultKind::TooLarge, 200},
      {Url("/big-stream"), HttpResultKind::TooLarge, 200},
      {Url("/slow"), HttpResultKind::Timeout, 0},
      {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/text", HttpResultKind::ConnectionFailed, 0},
      {"file:///etc/hostname", HttpResultKind::ConnectionFailed, 0},
      {Url("/to-file"), HttpResultKind::ConnectionFailed, 0},
      {"", HttpResultKind::ConnectionFailed, 0},
      // Reserved names fail at once, without waiting for a resolver.
      {"https://time.quillsey.example/date", HttpResultKind::ConnectionFailed, 0},
      {"http://user@Box.Invalid.:8080/x", HttpResultKind::ConnectionFailed, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Only the slow answer is to meet the timeout: on a busy machine the streamed body can
    // take longer than 0.3 s to pass the size limit.
    CurlHttp::Current().SetTimeout(c.kind == HttpResultKind::Timeout ? 0.3 : 10);
    const HttpTextResult result = GetText(c.url);
    EXPECT_EQ(result.kind, c.kind) << ToString(result.kind) << ": " << result.error;
    EXPECT_EQ(result.status, c.status);
    EXPECT_TRUE(result.text.empty());
    EXPECT_FALSE(result.error.empty());
    EXPECT_FALSE(result.ok());
  }
}

TEST_F(CurlHttpTest, ImageBytesComeWholeUpToTheImageLimit) {
  std::vector<HttpImageResult> results;
  Services::Http().GetImage(Url("/image"), [&](const HttpImageResult& r) { results.push_back(r); });
  Services::Http().GetImage(Url("/large-image"), [&](const HttpImageResult& r) { results.push_back(r); });
  Services::Http().GetImage(Url("/missing"), [&](const HttpImageResult& r) { results.push_back(r); });
  ASSERT_TRUE(WaitFor([&] { return results.size() == 3; }));
  // The three requests may finish in any order, so they are sorted by size: 0 bytes for the 404,
  // 16 for the small image, then the large one.
  std::sort(results.begin(), results.end(), [](auto& a, auto& b) { return a.bytes.size() < b.bytes.size(); });
  EXPECT_EQ(results[0].kind, HttpResultKind::HttpError);
  EXPECT_TRUE(results[0].bytes.empty());
  EXPECT_EQ(std::string(results[1].bytes.begin(), results[1].bytes.end()), IMAGE_BYTES);
  EXPECT_EQ(results[2].kind, HttpResultKind::Ok);
  EXPECT_EQ(results[2].bytes.size(), 2 * Http::TEXT_LIMIT_BYTES);
}

TEST_F(CurlHttpTest, CancelledRequestAnswersCancelledOnceOnALaterFrame) {
  std::vector<HttpTextResult> results;
  const HttpRequestId id =
      Services::Http().GetText(Url("/slow"), [&](const HttpTextResult& r) { results.push_back(r); });
  rt->Step();
  Services::Http().Cancel(id);
  // Cancelling does not call back from inside Cancel(); the answer waits for the next step, as
  // others do.
  EXPECT_TRUE(results.empty());
  rt->Step();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].kind, HttpResultKind::Cancelled);
  EXPECT_TRUE(results[0].text.empty());
  // Lets the server finish the cancelled response, so that a late second answer would have its
  // chance to show up.
  release = true;
  // Another request completes, so the worker would have delivered the cancelled one by now.
  EXPECT_EQ(GetText(Url("/text")).text, "hello");
  EXPECT_EQ(results.size(), 1u);
  // The id has already been answered, so cancelling it again must have no effect.
  Services::Http().Cancel(id);
  rt->Step();
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(CurlHttpTest, RequestsInFlightWhenTheRuntimeEndsAreDroppedWithoutACallback) {
  bool called = false;
  Services::Http().GetText(Url("/slow"), [&](const HttpTextResult&) { called = true; });
  Services::Http().GetText(Url("/text"), [&](const HttpTextResult&) { called = true; });
  // Gives both requests time to get under way, and "/text" time to finish, without stepping a
  // frame. A finished but undelivered answer is thus dropped as well.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const auto start = Clock::now();
  rt.reset();
  // The "/slow" handler is not released and holds its reply for up to 5 s, so a shutdown that
  // waited for it would exceed 2 s.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(2)) << "the worker was not stopped promptly";
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace platform
