#include "game/match3_meta/video_button_map.h"

#include "engine/core/game_object.h"
#include "game/ads_services/video_ad.h"
#include "game/match3_meta/ads_manager_m3.h"
#include "game/shared/main_prefs.h"

void VideoButtonMap::OnEnable() {
  if (button) button->interactable = true;
}

void VideoButtonMap::Hide() {
  if (button) button->interactable = false;
}

void VideoButtonMap::ShowVideoAds() {
  engine::GameObject* ads = engine::GameObject::Find(game::MainPrefs::ADS);
  if (auto* videoAd = ads ? ads->GetComponent<game::VideoAd>() : nullptr) {
    videoAd->PlayVideoAd(VIDEO_REWARD_TYPE);
  } else if (AdsManagerM3* hooks = AdsManagerM3::THIS.get()) {
    hooks->ShowRewardedAds();
  }
}
