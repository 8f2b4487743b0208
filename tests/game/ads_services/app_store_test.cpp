// Store links by store kind, from the settings, and what the platform may open.
#include <nlohmann/json.hpp>

#include "game/ads_services/app_store.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/resources/settings.h"
#include "engine/testing/test_runtime.h"
#include "platform/device/url_opener.h"

namespace game {
namespace {

using engine::Settings;

// The constructor writes the settings shared by the tests, and Make adds the store kind and builds
// a store from them. A test that needs another value has to set it before Make, because the links
// are put together while the store initializes.
class AppStoreTest : public ::testing::Test {
 protected:
  AppStoreTest() {
    Settings::Set("store.appId", "com.maker.baby");
    Settings::Set("store.otherAppId", "com.maker.other");
    Settings::Set("store.amazonWebHost", "https://www.amazon.example");
    Settings::Set("store.publisher", "Quillsey");
    Settings::Set("store.amazonPublisher", "Varnoth");
  }
  // The kind is written before Initialize so that this store is built for it. It is passed as JSON
  // because both a name and a number are accepted. Each call creates another "Ads" object and
  // leaves the earlier stores in place.
  AppStore* Make(nlohmann::json kind) {
    Settings::Set("store.kind", std::move(kind));
    AppStore* store = engine::GameObject::Create("Ads")->AddComponent<AppStore>();
    store->Initialize(nullptr);
    return store;
  }

  // As a member, the runtime exists before the constructor's body runs, so the settings are
  // written while it is up.
  engine::TestRuntime rt;
};

// A kind may be given by name or by number: "Default" and 0 give the same links, as do
// "HuaweiAppGallery" and 2. The number 7 is kept as it is and an unknown name becomes -1; both end
// with two empty links and do not count as the default store.
TEST_F(AppStoreTest, EachStoreKindHasItsOwnPairOfLinks) {
  struct Case {
    nlohmann::json kind;
    StoresList store;
    std::string moreApps;
    std::string rating;
  } cases[] = {
      {"Default", StoresList::Default, "market://search?q=pub:\"Quillsey\"", "market://details?id=com.maker.baby"},
      {0, StoresList::Default, "market://search?q=pub:\"Quillsey\"", "market://details?id=com.maker.baby"},
      {"AmazonAppStore", StoresList::AmazonAppStore, "amzn://apps/android?s=Varnoth",
       "https://www.amazon.example/gp/mas/dl/android?p=com.maker.baby"},
      {"HuaweiAppGallery", StoresList::HuaweiAppGallery, "appmarket://details?id=com.maker.other",
       "appmarket://details?id=com.maker.baby"},
      {2, StoresList::HuaweiAppGallery, "appmarket://details?id=com.maker.other",
       "appmarket://details?id=com.maker.baby"},
      {7, static_cast<StoresList>(7), "", ""},
      {"Elsewhere", static_cast<StoresList>(-1), "", ""},
  };
  for (const Case& c : cases) {
    AppStore* store = Make(c.kind);
    EXPECT_EQ(store->store, c.store) << c.kind;
    EXPECT_EQ(store->URLMoreApps, c.moreApps) << c.kind;
    EXPECT_EQ(store->URLRating, c.rating) << c.kind;
    EXPECT_EQ(store->CheckForDefaultStore(), c.store == StoresList::Default) << c.kind;
  }
  // The logs are not cleared between cases, so the line from the last one can be looked up after
  // the loop.
  EXPECT_TRUE(rt.LogContains("unknown store kind 'Elsewhere'"));
}

TEST_F(AppStoreTest, LinksOpenThroughThePlatformAndAnEmptyOneOpensNothing) {
  AppStore* store = Make("Default");
  EXPECT_TRUE(store->OpenURLRating());
  EXPECT_TRUE(store->OpenURLMoreApps());
  EXPECT_EQ(platform::UrlOpener::Current().opened(),
            (std::vector<std::string>{"market://details?id=com.maker.baby", "market://search?q=pub:\"Quillsey\""}));
  // Kind 9 has no links, just like 7 above. Opening then reports false, and the list of opened
  // links stays at the two from the first store.
  AppStore* none = Make(9);
  EXPECT_FALSE(none->OpenURLRating());
  EXPECT_EQ(platform::UrlOpener::Current().opened().size(), 2u);
}

// A host from the settings with a scheme the platform does not open gives no link at all,
// with the reason logged, rather than a button that opens something else.
TEST_F(AppStoreTest, AHostWithAForeignSchemeGivesNoLink) {
  // Only the rating link is built from this host, so the link to more apps must survive each bad
  // value unchanged.
  for (const char* host : {"javascript://evil.example", "file:///sdcard", "intent://x"}) {
    // Without this, the message logged for the first host would also satisfy the check for the
    // next two.
    rt.ClearLogs();
    Settings::Set("store.amazonWebHost", host);
    AppStore* store = Make("AmazonAppStore");
    EXPECT_EQ(store->URLRating, "") << host;
    EXPECT_EQ(store->URLMoreApps, "amzn://apps/android?s=Varnoth");
    EXPECT_FALSE(store->OpenURLRating());
    EXPECT_TRUE(rt.LogContains("is not a store or web link")) << host;
  }
  EXPECT_TRUE(platform::UrlOpener::Current().opened().empty());
}

}  // namespace
}  // namespace game
