/*
 * Decides which links and package ids are acceptable by looking at the text alone. IsOpenableUrl
 * applies length, character and scheme rules, and IsWebUrl narrows its result to web pages.
 * IsPlainPackageName is a separate scan in one pass.
 */
#include "platform/device/url_policy.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace platform {

namespace {

constexpr std::size_t MAX_URL_LENGTH = 2048;
constexpr std::size_t MAX_PACKAGE_NAME_LENGTH = 255;
constexpr std::array<std::string_view, 3> STORE_SCHEMES = {"market", "amzn", "appmarket"};

bool IsAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

bool IsWebUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) return false;
  // The check above guarantees a colon, so find cannot return npos here.
  const std::string scheme = Lower(url.substr(0, url.find(':')));
  return scheme == "http" || scheme == "https";
}

bool IsOpenableUrl(std::string_view url) {
  if (url.empty() || url.size() > MAX_URL_LENGTH) return false;
  // Only printable ASCII: no spaces, no control characters, no raw non-ASCII bytes.
  if (!std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7f; })) return false;
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  const std::string scheme = Lower(url.substr(0, colon));
  const std::string_view rest = url.substr(colon + 1);
  if (scheme == "http" || scheme == "https") {
    if (rest.substr(0, 2) != "//") return false;
    // For "//host/x" the search from 2 stops at 6, giving the 4 characters "host"; without a
    // delimiter the count runs to the end. An @ is refused because the text before it is user
    // information, not the host.
    const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    return !authority.empty() && authority.find('@') == std::string_view::npos;
  }
  return std::find(STORE_SCHEMES.begin(), STORE_SCHEMES.end(), scheme) != STORE_SCHEMES.end() && !rest.empty();
}

bool IsPlainPackageName(std::string_view id) {
  if (id.empty() || id.size() > MAX_PACKAGE_NAME_LENGTH) return false;
  int parts = 1;
  // True at the start and after each dot, so ".a", "a..b" and "a." fail, while "a.b" passes with
  // two parts.
  bool part_empty = true;
  for (char c : id) {
    if (c == '.') {
      if (part_empty) return false;
      ++parts;
      part_empty = true;
    } else if (IsAsciiAlnum(c) || c == '_') {
      part_empty = false;
    } else {
      return false;
    }
  }
  return !part_empty && parts >= 2;
}

}  // namespace platform
