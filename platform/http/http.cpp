#include "platform/http/http.h"

namespace platform {

const char* ToString(HttpResultKind kind) {
  switch (kind) {
    case HttpResultKind::Ok: return "ok";
    case HttpResultKind::HttpError: return "HTTP error";
    case HttpResultKind::ConnectionFailed: return "connection failed";
    case HttpResultKind::Timeout: return "timed out";
    case HttpResultKind::TooLarge: return "too large";
    case HttpResultKind::Cancelled: return "cancelled";
  }
  return "?";
}

}  // namespace platform
