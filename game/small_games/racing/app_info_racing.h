#pragma once
// The racing game's store and social links: each is a prefix that the scene sets (from
// the settings) joined once per app run with its id.
#include <string>

#include "engine/core/component.h"
#include "engine/core/runtime_value.h"

namespace game::Kestrum {

class AppInfoRacing : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<AppInfoRacing> Instance;

  std::string APP_NAME = "[YOUR_APP_NAME]";
  std::string APPSTORE_ID = "[YOUR_APPSTORE_ID]";
  std::string BUNDLE_ID = "[YOUR_BUNDLE_ID]";
  std::string APPSTORE_LINK;
  std::string PLAYSTORE_LINK = "market://details?id=";
  std::string APPSTORE_SHARE_LINK, PLAYSTORE_SHARE_LINK;
  std::string APPSTORE_HOMEPAGE, PLAYSTORE_HOMEPAGE;
  std::string FACEBOOK_ID = "[YOUR_FACEBOOK_ID]";
  std::string TWITTER_NAME = "[YOUR_TWITTER_NAME]";
  std::string FACEBOOK_LINK, TWITTER_LINK;
  std::string SUPPORT_EMAIL;

  void Awake() override;
  void Start() override;

 private:
  bool duplicate_ = false;
};

// The links, opened through the platform (which refuses what it may not open). The game
// is built for the Android store, so rating opens PLAYSTORE_LINK.
void RateApp();
void OpenFacebookPage();
void OpenTwitterPage();

}  // namespace game::Kestrum
