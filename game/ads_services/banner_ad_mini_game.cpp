/*
 * Makes room for the banner in a mini-game's header. Initialize finds the banner component and
 * starts a routine that applies the offset once the ad has loaded. BannerAdMiniGame sets the
 * header's sizeDelta, BannerAdMiniGameQuestion its anchored position; both change y alone.
 */
#include "game/ads_services/banner_ad_mini_game.h"

#include "game/ads_services/ad_mob_banner_ad.h"
#include "game/shared/main_prefs.h"

namespace game {

void BannerAdMiniGame::OnEnable() {
  // With the flag off, enabling does nothing and Initialize has to be called from elsewhere.
  if (initializeNow) Initialize();
}

void BannerAdMiniGame::Initialize() {
  engine::GameObject* badgeImages = engine::GameObject::Find(MainPrefs::BADGE_IMAGES);
  // Without that object no wait starts and the header stays as it is.
  if (!badgeImages) return;
  banner = badgeImages->GetComponent<AdMobBannerAd>();
  StartRoutine(IWaitForBanner());
}

engine::Routine BannerAdMiniGame::IWaitForBanner() {
  // A hub that goes away ends the wait.
  co_await engine::Until([this] { return !banner || banner->IsBannerAdLoaded; });
  // The wait also ends when the banner is gone, so it is tested again.
  if (banner) AddBannerAdOffset();
}

void BannerAdMiniGame::AddBannerAdOffset() {
  if (transformHeader) transformHeader->sizeDelta = {transformHeader->sizeDelta.x, y};
}

void BannerAdMiniGame::RemoveBannerAdOffset() {
  if (transformHeader) transformHeader->sizeDelta = {transformHeader->sizeDelta.x, 0};
}

void BannerAdMiniGameQuestion::AddBannerAdOffset() {
  if (transformHeader) transformHeader->SetAnchoredPosition({transformHeader->anchoredPosition().x, y});
}

void BannerAdMiniGameQuestion::RemoveBannerAdOffset() {
  if (transformHeader) transformHeader->SetAnchoredPosition({transformHeader->anchoredPosition().x, 0});
}

}  // namespace game
