/*
 * Keeps one interstitial loaded and shows it on request, from the network that IsHuawei selects at
 * each step. A request waits in a routine, passes the checks and reaches Show, which raises
 * isRequestInterstitialLoad. While that flag is up further shows are refused and Update counts the
 * cool-down, then loads the next ad and lowers the flag. Readiness is read from interstitialAd for
 * the first network and from IsOrrinAdsLoaded, set by the listener callback, for the second.
 */
#include "game/ads_services/ad_mob_interstitial_ad.h"

#include "engine/log/log.h"
#include "engine/time/time.h"
#include "game/ads_services/ad_settings.h"
#include "game/ads_services/app_store.h"
#include "game/ads_services/video_ad.h"
#include "platform/services.h"

namespace game {

AdMobInterstitialAd::AdMobInterstitialAd()
    : adUnitId(platform::FirstAdUnits::FromSettings().interstitial),
      adUnitIdOrrin(platform::SecondAdPlacements::FromSettings().interstitial) {}

bool AdMobInterstitialAd::IsHuawei() const { return appStore && appStore->IsHuaweiAppGallery(); }

void AdMobInterstitialAd::Initialize() {
  // The second network is asked to load again even when its ad is ready; the first keeps a ready
  // ad.
  if (IsHuawei())
    InitializeOrrinAds();
  else if (!IsInterstitialAdReady())
    RequestInterstitial();
  // A cool-down ended here starts from nothing next time, not from where it stopped.
  timerRequest = 0;
  isRequestInterstitialLoad = false;
  IsAdInitialized = true;
}

void AdMobInterstitialAd::RequestInterstitial() {
  // The old ad goes before the new one is requested, so the first network has nothing ready until
  // the callback delivers.
  if (interstitialAd) interstitialAd->Destroy();
  interstitialAd.reset();
  engine::WeakRef<AdMobInterstitialAd> self(this);
  platform::Services::AdsFirst().LoadInterstitial(
      adUnitId, platform::AdRequest{{AdSampleKeyword()}},
      [self](std::shared_ptr<platform::FirstInterstitialAd> ad) {
        if (self) self->interstitialAd = std::move(ad);
      },
      nullptr);
}

bool AdMobInterstitialAd::IsInterstitialAdReady() const {
  if (IsHuawei()) return IsOrrinAdsLoaded;
  return interstitialAd && interstitialAd->CanShow();
}

void AdMobInterstitialAd::ShowInterstitialAfterWhile(float seconds) { StartRoutine(ShowInterstitial(seconds)); }

engine::Routine AdMobInterstitialAd::ShowInterstitial(float seconds) {
  co_await engine::Seconds(seconds);
  // Checked after the wait, so when two requests are pending together, the first to show starts
  // the cool-down and the second ends here.
  if (isRequestInterstitialLoad || !videoAd || !videoAd->CanShowInterstital) co_return;
  if (!IsInterstitialAdReady()) {
    engine::Log::Info("Interstitial ad is not ready yet.");
    co_return;
  }
  Show();
}

void AdMobInterstitialAd::Show() {
  isRequestInterstitialLoad = true;
  if (IsHuawei()) {
    IsOrrinAdsLoaded = false;
    platform::Services::AdsSecond().Show(adUnitIdOrrin, this);
    return;
  }
  engine::WeakRef<AdMobInterstitialAd> self(this);
  platform::FullScreenEvents events;
  events.opened = [self] {
    if (self) self->OnAdOpeningEvent.Raise();
  };
  events.closed = [self] {
    if (self) self->OnAdClosedEvent.Raise();
  };
  // ShowInterstitial has just seen IsInterstitialAdReady return true, so interstitialAd is set
  // here.
  interstitialAd->Show(std::move(events));
}

void AdMobInterstitialAd::Update() {
  if (!isRequestInterstitialLoad) return;
  timerRequest += engine::Time::deltaTime();
  if (timerRequest <= REQUEST_AD_DELAY) return;
  if (IsHuawei())
    platform::Services::AdsSecond().Load(adUnitIdOrrin, this);
  else
    RequestInterstitial();
  timerRequest = 0;
  isRequestInterstitialLoad = false;
}

void AdMobInterstitialAd::InitializeOrrinAds() {
  // A repeated Initialize replaces the pending wait, so a slow network start does not end in two
  // Load calls.
  if (orrinWait_) StopRoutine(orrinWait_);
  orrinWait_ = StartRoutine(IAdvertisementOrrinInit());
}

engine::Routine AdMobInterstitialAd::IAdvertisementOrrinInit() {
  co_await engine::Until([] { return platform::Services::AdsSecond().IsInitialized(); });
  platform::Services::AdsSecond().Load(adUnitIdOrrin, this);
}

void AdMobInterstitialAd::OnOrrinAdsAdLoaded(const std::string&) { IsOrrinAdsLoaded = true; }

}  // namespace game
