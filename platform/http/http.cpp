/*
 * Answers two questions about a URL by cutting its text up, with no lookup on the network, and
 * gives each result kind a word for messages.
 */
#include "platform/http/http.h"

#include <algorithm>
#include <cctype>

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

std::string HostOf(const std::string& url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string::npos) return "";
  const std::size_t start = scheme + 3;
  const std::size_t end = url.find_first_of("/?#", start);
  std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  if (const std::size_t colon = authority.rfind(':'); colon != std::string::npos && authority.find(']') == std::string::npos)
    authority.erase(colon);
  std::transform(authority.begin(), authority.end(), authority.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (!authority.empty() && authority.back() == '.') authority.pop_back();
  return authority;
}

bool NeverResolves(const std::string& url) {
  const std::string host = HostOf(url);
  for (const std::string_view reserved : {"example", "invalid", "test"}) {
    if (host == reserved) return true;
    // The dot keeps whole labels apart: "shop.test" matches, while "contest" ends in "test" but
    // has "n" before it and does not.
    if (host.size() > reserved.size() && host.ends_with(reserved) && host[host.size() - reserved.size() - 1] == '.')
      return true;
  }
  return false;
}

}  // namespace platform
