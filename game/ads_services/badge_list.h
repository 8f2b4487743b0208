#pragma once
// The two lists of the cross-promotion badge: the maker's apps as downloaded (package ids
// joined by ';') and the ids already promoted, as stored. Both are read the same way,
// each entry trimmed, so an id compares equal however the list was written (a final
// newline, CRLF).
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct BadgeItem {
  // The item's index in the downloaded list (its icon is named by it).
  int Id = 0;
  // A plain package id.
  std::string Url;

  std::string ToString() const { return "Id: " + std::to_string(Id) + ", Url: " + Url; }
};

struct BadgeList {
  std::vector<BadgeItem> items;
  // Entries that were not plain package ids; blank ones are not counted.
  int rejected = 0;
};

// At most this many entries of a downloaded list are read.
inline constexpr std::size_t MAX_BADGE_ENTRIES = 256;

BadgeList ReadBadgeList(std::string_view text);
// The stored ids, blank entries left out.
std::vector<std::string> ReadPromotedIds(std::string_view stored);
std::string_view TrimBadgeEntry(std::string_view entry);

}  // namespace game
