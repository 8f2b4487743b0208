/*
 * Splits text at semicolons with one shared walker, ForEachEntry, which passes each trimmed entry
 * and its index to a callback. ReadBadgeList keeps the package ids and counts other non-blank
 * entries. ReadPromotedIds keeps whatever is not blank, without the package id check.
 */
#include "game/ads_services/badge_list.h"

#include "platform/device/url_policy.h"

namespace game {
namespace {

constexpr char SPLIT_SEPARATOR = ';';

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Calls `each(index, trimmed entry)` for the first `limit` entries of `text`, empty ones
// included.
template <class F>
void ForEachEntry(std::string_view text, std::size_t limit, F each) {
  std::size_t index = 0;
  while (index < limit) {
    const std::size_t end = text.find(SPLIT_SEPARATOR);
    // The index also rises for blank entries: in "a;;b" the entry b has index 2. Without a further
    // separator, end is npos and substr takes the whole rest.
    each(static_cast<int>(index++), TrimBadgeEntry(text.substr(0, end)));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

// Returns a view into the caller's text, so a result that must outlive that text has to be copied.
std::string_view TrimBadgeEntry(std::string_view entry) {
  while (!entry.empty() && IsBlank(entry.front())) entry.remove_prefix(1);
  while (!entry.empty() && IsBlank(entry.back())) entry.remove_suffix(1);
  return entry;
}

BadgeList ReadBadgeList(std::string_view text) {
  BadgeList list;
  ForEachEntry(text, MAX_BADGE_ENTRIES, [&](int index, std::string_view id) {
    if (platform::IsPlainPackageName(id))
      list.items.push_back({index, std::string(id)});
    else if (!id.empty())
      ++list.rejected;
  });
  return list;
}

std::vector<std::string> ReadPromotedIds(std::string_view stored) {
  std::vector<std::string> ids;
  // This limit cuts nothing off: n characters hold at most n separators, hence n + 1 entries.
  ForEachEntry(stored, stored.size() + 1, [&](int, std::string_view id) {
    if (!id.empty()) ids.emplace_back(id);
  });
  return ids;
}

}  // namespace game
