// Feeds arbitrary text to the checks that links and package ids from settings and from
// the downloaded cross-promotion list pass before use. What they accept must hold to
// what they promise: a link of printable characters with a known scheme, and a package id
// of two or more non-empty parts of letters, digits and underscores.
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_folder.h"
#include "platform/device/url_policy.h"

namespace {

bool HasKnownScheme(std::string_view url) {
  std::string scheme(url.substr(0, url.find(':')));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "http" || scheme == "https" || scheme == "market" || scheme == "amzn" || scheme == "appmarket";
}

bool IsPackageChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (platform::IsOpenableUrl(text)) {
    fuzz::Require(HasKnownScheme(text));
    for (const char c : text) fuzz::Require(static_cast<unsigned char>(c) > ' ' && c != '\x7f');
  }
  if (platform::IsPlainPackageName(text)) {
    for (const char c : text) fuzz::Require(IsPackageChar(c));
    fuzz::Require(text.find('.') != std::string_view::npos && text.find("..") == std::string_view::npos &&
                  text.front() != '.' && text.back() != '.');
  }
  return 0;
}
