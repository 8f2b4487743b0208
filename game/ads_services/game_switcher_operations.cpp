/*
 * Looks up two hub objects by name when enabled, keeps their ad components in weak references and
 * passes calls on while those still resolve.
 */
#include "game/ads_services/game_switcher_operations.h"

#include "engine/log/log.h"
#include "game/ads_services/ad_mob_banner_ad.h"
#include "game/ads_services/ad_mob_interstitial_ad.h"
#include "game/ads_services/video_ad.h"
#include "game/shared/main_prefs.h"

namespace game {

void GameSwitcherOperations::OnEnable() {
  adsObj = engine::GameObject::Find(MainPrefs::ADS);
  if (adsObj) {
    videoAd = adsObj->GetComponent<VideoAd>();
    // Records that the object was found, not that it carries a VideoAd, which is why PlayVideoAd
    // tests both.
    isAdsObjLoaded = true;
  } else {
    engine::Log::Info(TEXT_NOT_MAIN_SCENE);
  }
  badgeImagesObj = engine::GameObject::Find(MainPrefs::BADGE_IMAGES);
  if (badgeImagesObj) {
    adMobBannerAd = badgeImagesObj->GetComponent<AdMobBannerAd>();
    adMobInterstitialAd = badgeImagesObj->GetComponent<AdMobInterstitialAd>();
    isBadgeImagesObjLoaded = true;
  } else {
    engine::Log::Info(TEXT_NOT_MAIN_SCENE);
  }
}

// The hub may have gone since the lookup; the references then read empty.
void GameSwitcherOperations::ShowInterstitialAd(float seconds) {
  if (isBadgeImagesObjLoaded && adMobInterstitialAd) adMobInterstitialAd->ShowInterstitialAfterWhile(seconds);
}

void GameSwitcherOperations::PlayVideoAd(std::uint8_t type) {
  if (isAdsObjLoaded && videoAd) videoAd->PlayVideoAd(type);
}

bool GameSwitcherOperations::IsBannerAdLoaded() const {
  // False stands for a missing hub object, a missing component or a banner still loading, so a
  // caller that polls this simply goes on waiting.
  return isBadgeImagesObjLoaded && adMobBannerAd && adMobBannerAd->IsBannerAdLoaded;
}

}  // namespace game
