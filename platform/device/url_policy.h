#pragma once
// What the game may open or build links from. Links come from settings and, for the
// cross-promotion badge, from a downloaded list, so they are checked before use.
#include <string_view>

namespace platform {

// http and https web pages (with a host) and the store schemes market, amzn and
// appmarket; nothing with spaces or control characters.
bool IsOpenableUrl(std::string_view url);
// An openable http or https page (not a store link).
bool IsWebUrl(std::string_view url);
// A store package id: dot-separated parts of letters, digits and underscores
// ("com.maker.game"), at least two parts.
bool IsPlainPackageName(std::string_view id);

}  // namespace platform
