// Feeds arbitrary text to the readers of the cross-promotion lists: the downloaded list of
// the maker's apps and the stored list of promoted ones. Every item read must be a plain
// package id with its place in the list, and reading the stored form of what was read
// must give the same ids back, or an app would be promoted twice.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_folder.h"
#include "game/ads_services/badge_list.h"
#include "platform/device/url_policy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const game::BadgeList list = game::ReadBadgeList(text);
  fuzz::Require(list.items.size() <= game::MAX_BADGE_ENTRIES);
  std::string stored;
  int previous = -1;
  for (const game::BadgeItem& item : list.items) {
    fuzz::Require(platform::IsPlainPackageName(item.Url));
    fuzz::Require(item.Id > previous && item.Id < static_cast<int>(game::MAX_BADGE_ENTRIES));
    previous = item.Id;
    stored += (stored.empty() ? "" : ";") + item.Url;
  }
  const auto ids = game::ReadPromotedIds(stored);
  fuzz::Require(ids.size() == list.items.size());
  for (std::size_t i = 0; i < ids.size(); ++i) fuzz::Require(ids[i] == list.items[i].Url);
  for (const std::string& id : game::ReadPromotedIds(text))
    fuzz::Require(!id.empty() && id == game::TrimBadgeEntry(id));
  return 0;
}
