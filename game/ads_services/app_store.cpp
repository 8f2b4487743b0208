/*
 * Reads the store kind at construction, builds that store's two links when Initialize calls
 * SetupURLs, and opens them through the platform on demand. Before Initialize both links are
 * empty, and opening one returns false. A refused link is emptied too, so an empty string is the
 * one sign of "no link" that OpenLink has to test.
 */
#include "game/ads_services/app_store.h"

#include "engine/log/log.h"
#include "engine/resources/settings.h"
#include "game/baby_home/main.h"
#include "platform/device/url_policy.h"
#include "platform/services.h"

namespace game {

using engine::Settings;

namespace {

std::string AppId() { return Settings::GetString("store.appId"); }

// Leaves out a link the platform would refuse, so no control offers it.
std::string Checked(std::string url, const char* what) {
  // An empty link passes without an error, since it already means that there is none.
  if (url.empty() || platform::IsOpenableUrl(url)) return url;
  engine::Log::Error(std::string("AppStore: the ") + what + " link '" + url +
                     "' is not a store or web link; check the store settings");
  return "";
}

}  // namespace

AppStore::AppStore() : store(StoreFromSettings()) {}

std::string AppStore::LINK_APPS() {
  std::string link = LINK_APPS_PREFIX;
  // The publisher name is wrapped in double quotes, so ABC is appended as "ABC", quotes included.
  link.append(1, '"').append(Settings::GetString("store.publisher", "Quillsey")).append(1, '"');
  return link;
}
std::string AppStore::LINK_RATE() { return LINK_RATE_PREFIX + AppId(); }
std::string AppStore::AMAZON_APP_STORE_MORE_APPS() {
  return AMAZON_APP_STORE_MORE_APPS_PREFIX + Settings::GetString("store.amazonPublisher", "Varnoth");
}
std::string AppStore::AMAZON_APP_STORE_RATE() {
  return Settings::GetString("store.amazonWebHost") + AMAZON_APP_STORE_RATE_PATH + AppId();
}
std::string AppStore::HUAWEI_APP_GALLERY_MORE_APPS() {
  // Here "more apps" is the details page of one other app, named by its id, not a search by
  // publisher.
  return HUAWEI_APP_GALLERY_PREFIX + Settings::GetString("store.otherAppId");
}
std::string AppStore::HUAWEI_APP_GALLERY_RATE() { return HUAWEI_APP_GALLERY_PREFIX + AppId(); }

StoresList AppStore::StoreFromSettings() {
  // Lies outside StoresList, so it can mean both "no number given" and "a kind without links".
  constexpr int NO_STORE = -1;
  const int number = Settings::GetInt("store.kind", NO_STORE);
  // Tried as a number first, so 2 selects HuaweiAppGallery without a name. The number is not
  // compared with the list: a 7 is kept and ends in the default branch of SetupURLs.
  if (number != NO_STORE) return static_cast<StoresList>(number);
  const std::string name = Settings::GetString("store.kind", "Default");
  if (name == "Default") return StoresList::Default;
  if (name == "AmazonAppStore") return StoresList::AmazonAppStore;
  if (name == "HuaweiAppGallery") return StoresList::HuaweiAppGallery;
  engine::Log::Error("AppStore: unknown store kind '" + name +
                     "' in the settings (Default, AmazonAppStore or HuaweiAppGallery); no store links");
  return static_cast<StoresList>(NO_STORE);
}

void AppStore::Initialize(Main* m) {
  main = m;
  // The links are not rebuilt by themselves; after a change to store, SetupURLs has to run again.
  SetupURLs();
}

void AppStore::SetupURLs() {
  switch (store) {
    case StoresList::Default:
      URLMoreApps = LINK_APPS();
      URLRating = LINK_RATE();
      break;
    case StoresList::AmazonAppStore:
      URLMoreApps = AMAZON_APP_STORE_MORE_APPS();
      URLRating = AMAZON_APP_STORE_RATE();
      break;
    case StoresList::HuaweiAppGallery:
      URLMoreApps = HUAWEI_APP_GALLERY_MORE_APPS();
      URLRating = HUAWEI_APP_GALLERY_RATE();
      break;
    // Takes -1 and other numbers outside the list, and returns early because empty links need no
    // check.
    default:
      URLMoreApps.clear();
      URLRating.clear();
      return;
  }
  URLMoreApps = Checked(URLMoreApps, "more-apps");
  URLRating = Checked(URLRating, "rating");
}

bool AppStore::OpenLink(const std::string& url) {
  if (url.empty()) {
    engine::Log::Info("AppStore: no store link for this build");
    return false;
  }
  return platform::Services::Urls().OpenURL(url);
}

}  // namespace game
