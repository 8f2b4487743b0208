#include "game/match3_meta/video_button_map.h"

#include "engine/core/game_object.h"
#include "game/ads_services/video_ad.h"
#include "game/match3_meta/ads_manager_m3.h"
#include "game/shared/main_prefs.h"

namespace {

game::VideoAd* HubVideo() {
  engine::GameObject* ads = engine::GameObject::Find(game::MainPrefs::ADS);
  return ads ? ads->GetComponent<game::VideoAd>() : nullptr;
}

}  // namespace

bool VideoButtonMap::VideoReady() {
  if (game::VideoAd* video = HubVideo()) return video->IsAdMobVideoAvailable() || video->IsOrrinAdsLoaded;
  const AdsManagerM3* hooks = AdsManagerM3::THIS.get();
  return hooks && hooks->GetRewardedOrrinAdsReady();
}

void VideoButtonMap::OnEnable() {
  // Out of sight (a word would still draw at the animator's zero scale) until it shows;
  // the animator starts hidden again each time the map shows.
  if (button) {
    button->interactable = true;
    button->gameObject()->SetActive(false);
  }
  shown_ = false;
  StartRoutine(PrepareLater());
}

engine::Routine VideoButtonMap::PrepareLater() {
  // Until a video comes: without one a tap would do nothing a child could see.
  while (!shown_) {
    co_await engine::Seconds(PREPARE_SECONDS);
    Prepare();
  }
}

void VideoButtonMap::Prepare() {
  if (!shown_ && VideoReady()) ShowButton();
}

void VideoButtonMap::ShowButton() {
  shown_ = true;
  if (button) button->gameObject()->SetActive(true);
  if (anim) anim->SetTrigger(SHOW_TRIGGER);
}

void VideoButtonMap::Hide() {
  if (button) button->interactable = false;
}

void VideoButtonMap::ShowVideoAds() {
  if (game::VideoAd* video = HubVideo()) {
    video->PlayVideoAd(VIDEO_REWARD_TYPE);
  } else if (AdsManagerM3* hooks = AdsManagerM3::THIS.get(); hooks && hooks->GetRewardedOrrinAdsReady()) {
    hooks->ShowRewardedAds();
  }
}
