#pragma once
// The store the build is for and the two links that depend on it: the app's rating page
// and the maker's other apps. Ids, hosts and publisher names are settings ("store.*");
// the store kind is "store.kind" (a name of StoresList, or its number).
#include <string>

#include "engine/core/component.h"

namespace game {

class Main;

enum class StoresList { Default = 0, AmazonAppStore = 1, HuaweiAppGallery = 2 };

class AppStore : public engine::Behaviour {
 public:
  static constexpr const char* LINK_APPS_PREFIX = "market://search?q=pub:";
  static constexpr const char* LINK_RATE_PREFIX = "market://details?id=";
  static constexpr const char* AMAZON_APP_STORE_MORE_APPS_PREFIX = "amzn://apps/android?s=";
  static constexpr const char* AMAZON_APP_STORE_RATE_PATH = "/gp/mas/dl/android?p=";
  static constexpr const char* HUAWEI_APP_GALLERY_PREFIX = "appmarket://details?id=";

  AppStore();

  // Back-pointer, then SetupURLs.
  void Initialize(Main* main);
  // URLMoreApps and URLRating for `store`; a kind outside the list leaves both empty, and
  // a link the platform would not open is left empty with an error logged.
  void SetupURLs();
  bool CheckForDefaultStore() const { return store == StoresList::Default; }
  bool IsHuaweiAppGallery() const { return store == StoresList::HuaweiAppGallery; }

  // Hand the link to the platform; an empty link opens nothing. False when nothing opened.
  bool OpenURLRating() const { return OpenLink(URLRating); }
  bool OpenURLMoreApps() const { return OpenLink(URLMoreApps); }

  // The links of each store kind, from the settings.
  static std::string LINK_APPS();
  static std::string LINK_RATE();
  static std::string AMAZON_APP_STORE_MORE_APPS();
  static std::string AMAZON_APP_STORE_RATE();
  static std::string HUAWEI_APP_GALLERY_MORE_APPS();
  static std::string HUAWEI_APP_GALLERY_RATE();
  // "store.kind" read as a StoresList; an unknown name is logged and read as -1.
  static StoresList StoreFromSettings();

  StoresList store;
  std::string URLRating;
  std::string URLMoreApps;
  engine::WeakRef<Main> main;

 private:
  static bool OpenLink(const std::string& url);
};

}  // namespace game
