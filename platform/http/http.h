#pragma once
// HTTP GET of a text or an image (its encoded bytes; decoding is the caller's). The
// answer arrives on the main thread on a later frame. Anything but a whole 2xx answer
// within the time and size limits is a failure: the result says which, and its body is
// empty. Callers test the kind, never the body alone.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class HttpResultKind { Ok, HttpError, ConnectionFailed, Timeout, TooLarge, Cancelled };

struct HttpResult {
  HttpResultKind kind = HttpResultKind::ConnectionFailed;
  int status = 0;     // the HTTP status when an answer came, else 0
  std::string error;  // what went wrong, for the log; empty when Ok
  bool ok() const { return kind == HttpResultKind::Ok; }
};

struct HttpTextResult : HttpResult {
  std::string text;
};

struct HttpImageResult : HttpResult {
  std::vector<std::uint8_t> bytes;
};

using HttpRequestId = std::uint64_t;

class Http {
 public:
  static constexpr std::size_t TEXT_LIMIT_BYTES = 1 << 20;
  static constexpr std::size_t IMAGE_LIMIT_BYTES = 8 << 20;

  virtual ~Http() = default;
  // Main thread only. Only http and https URLs are fetched.
  virtual HttpRequestId GetText(const std::string& url, std::function<void(const HttpTextResult&)> done) = 0;
  virtual HttpRequestId GetImage(const std::string& url, std::function<void(const HttpImageResult&)> done) = 0;
  // The answer becomes Cancelled, unless it was already delivered.
  virtual void Cancel(HttpRequestId id) = 0;
};

const char* ToString(HttpResultKind kind);

// The host of an http(s) URL, lower case; empty when there is none.
std::string HostOf(const std::string& url);
// Whether the URL names a host under a top-level name reserved never to resolve (.example,
// .invalid, .test): asking the network for it would only wait for the resolver to give up.
bool NeverResolves(const std::string& url);

}  // namespace platform
