/*
 * Completes the racing game's links by appending ids to their prefixes in Start, then opens them
 * on request through the one kept instance.
 */
#include "game/small_games/racing/app_info_racing.h"

#include "engine/log/log.h"
#include "game/small_games/racing/app_instance_racing.h"
#include "platform/services.h"

namespace game::Kestrum {
namespace {

// Takes a pointer to member, so the link is read from the instance at the time of the call.
void Open(std::string AppInfoRacing::*link) {
  AppInfoRacing* info = AppInfoRacing::Instance.get();
  if (!info) {
    engine::Log::Warning("AppInfoRacing: no links in this scene");
    return;
  }
  platform::Services::Urls().OpenURL(info->*link);
}

}  // namespace

void AppInfoRacing::Awake() { duplicate_ = !BecomeAppInstance(Instance, this); }

void AppInfoRacing::Start() {
  if (duplicate_) return;
  // These appends change the fields in place, so a second run would add each id twice.
  APPSTORE_LINK += APPSTORE_ID;
  PLAYSTORE_LINK += BUNDLE_ID;
  APPSTORE_SHARE_LINK += APPSTORE_ID;
  PLAYSTORE_SHARE_LINK += BUNDLE_ID;
  FACEBOOK_LINK += FACEBOOK_ID;
  TWITTER_LINK += TWITTER_NAME;
}

void RateApp() { Open(&AppInfoRacing::PLAYSTORE_LINK); }
void OpenFacebookPage() { Open(&AppInfoRacing::FACEBOOK_LINK); }
void OpenTwitterPage() { Open(&AppInfoRacing::TWITTER_LINK); }

}  // namespace game::Kestrum
