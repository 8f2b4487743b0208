#pragma once
// The cross-promotion badge on "Badge_Images": the icon of another app of the maker,
// taken from a list on the maker's server ("badge.host"), that opens the app's store page
// and remembers which apps were promoted, so each is promoted once. The app's own id
// ("store.appId") starts the promoted list, so it never promotes itself. Only plain
// package ids from the list are used. Hidden until an icon has arrived; a failed download
// is logged and leaves it hidden.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/raw_image.h"
#include "game/ads_services/badge_list.h"
#include "platform/http/http.h"

namespace game {

class Badge : public engine::Behaviour {
 public:
  static constexpr const char* HOST_SETTING = "badge.host";
  static constexpr const char* BADGE_URLS = "/android/ad_badge/new/urlsAndroid.txt";
  // Followed by the item's Id and ".png".
  static constexpr const char* BADGE_ICON_URL = "/android/ad_badge/new/a";
  static constexpr const char* OPEN_BADGE_URL_PREFIX = "market://details?id=";
  static constexpr const char* PREF_LOCAL_BADGE_URLS = "PREF_LOCAL_BADGE_URLS0";
  static constexpr char SPLIT_SEPARATOR = ';';
  static constexpr const char* BUTTON_BADGE_1 = "Button_Badge_1";

  // Hides the badge and starts the list's download.
  void Initialize();
  void LoadBadgeUrls();
  // Shows the first app of the list not promoted yet, if any.
  void UpdateBadge();
  // Hides the control, remembers the app, opens its store page and shows the next one.
  void OpenBadge1Url(const std::string& buttonName);
  // The promoted ids; the app's own id is stored first when none are.
  std::vector<std::string> LoadLocalBadgeUrls();
  void InsertLocalBadgeUrl(const std::string& id);

  // The control "Button_Badge_1", and the icon on it.
  engine::WeakRef<engine::GameObject> badgeButton1;
  engine::WeakRef<engine::RawImage> rawBadge1;
  // The app the badge promotes; empty while none.
  std::string badgeUrl1;
  // The apps of the downloaded list.
  std::vector<BadgeItem> serverUrls;

 private:
  void ShowBadge(bool shown);
  void LoadIcon(int itemId);

  // The icon asked for last; an answer to an earlier request is stale.
  platform::HttpRequestId iconRequest_ = 0;
  int iconGeneration_ = 0;
};

}  // namespace game
