/*
 * Notes when the app loses focus and, when focus returns, uses the time away to decide whether
 * ReInitAds runs. Focus events before Initialize are ignored. Components that are not set are
 * skipped.
 */
#include "game/ads_services/ads_lose_focus.h"

#include "engine/time/clock.h"
#include "game/ads_services/ad_mob_banner_ad.h"
#include "game/ads_services/ad_mob_interstitial_ad.h"
#include "game/ads_services/ads_orrin_initialize.h"
#include "game/ads_services/video_ad.h"
#include "game/baby_home/main.h"

namespace game {

void AdsLoseFocus::Initialize(Main* m) {
  main = m;
  dateTimeLastEnter = engine::Clock::Now();
  IsAllComponentsLoaded = true;
}

void AdsLoseFocus::OnApplicationFocus(bool focus) {
  if (!IsAllComponentsLoaded) return;
  if (!focus) {
    dateTimeLastEnter = engine::Clock::Now();
    return;
  }
  dateTimeLastFocus = engine::Clock::Now();
  const double minutesAway = (dateTimeLastFocus - dateTimeLastEnter).TotalMinutes();
  // 59 seconds away gives about 0.98 and keeps the ads; 60 seconds gives 1.0 and starts them
  // again.
  if (minutesAway < 0 || minutesAway >= MINUTES_AWAY_FOR_REINIT) ReInitAds();
}

void AdsLoseFocus::ReInitAds() {
  if (banner) banner->Initialize();
  // May run before InitOrrinAds below, because the interstitial's routine waits for the second
  // network to be initialized.
  if (interstitial) interstitial->Initialize();
  if (main && main->adsOrrinInitialize) main->adsOrrinInitialize->InitOrrinAds();
  if (video) video->Initialize(main.get());
}

}  // namespace game
