/*
 * Loads the hub's banner from one of two ad networks and resizes the headers to make room for it.
 * Initialize loads the first network's view at once, or on Huawei starts a routine that waits for
 * the second network. Both loaded callbacks lead to AddBannerAdOffset, which sets
 * IsBannerAdLoaded. The callbacks may come after this component is gone, so they reach it through
 * a weak reference.
 */
#include "game/ads_services/ad_mob_banner_ad.h"

#include "engine/core/screen.h"
#include "engine/log/log.h"
#include "game/ads_services/ad_settings.h"
#include "game/ads_services/app_store.h"
#include "platform/services.h"

namespace game {

AdMobBannerAd::AdMobBannerAd()
    : adUnitId(platform::FirstAdUnits::FromSettings().banner),
      adUnitIdOrrin(platform::SecondAdPlacements::FromSettings().banner) {}

// Without an appStore the answer is false, so the first network is used.
bool AdMobBannerAd::IsHuawei() const { return appStore && appStore->IsHuaweiAppGallery(); }

void AdMobBannerAd::Initialize() {
  if (IsHuawei()) return InitializeBannerAdOrrin();

  platform::FirstAds& ads = platform::Services::AdsFirst();
  ads.Initialize(nullptr);
  // The old view must be destroyed while bannerView still points to it. The headers keep their
  // offset until the new load succeeds or fails.
  DestroyAd();
  bannerView.reset();
  const platform::AdSize size =
      platform::AdSize::AnchoredAdaptive(engine::Screen::orientation(), platform::AdSize::FullScreenWidthDp());
  bannerView = ads.CreateBanner(adUnitId, size, platform::AdPosition::Top);
  engine::WeakRef<AdMobBannerAd> self(this);
  platform::BannerEvents events;
  events.loaded = [self] {
    if (self) self->AddBannerAdOffset();
  };
  events.failedToLoad = [self](const platform::AdError&) {
    engine::Log::Info("HandleFailedToReceiveAd event received.");
    if (self) self->OnBannerFailed();
  };
  bannerView->Load(platform::AdRequest{{AdSampleKeyword()}}, std::move(events));
}

void AdMobBannerAd::InitializeBannerAdOrrin() {
  // A repeated call replaces the wait in progress, so two waits don't each load a banner.
  if (orrinWait_) StopRoutine(orrinWait_);
  orrinWait_ = StartRoutine(IAdvertisementOrrinInit());
}

engine::Routine AdMobBannerAd::IAdvertisementOrrinInit() {
  co_await engine::Until([] { return platform::Services::AdsSecond().IsInitialized(); });
  platform::SecondAds& ads = platform::Services::AdsSecond();
  ads.SetBannerPosition(_bannerPosition);
  engine::WeakRef<AdMobBannerAd> self(this);
  platform::SecondBannerLoadCallbacks callbacks;
  callbacks.loaded = [self] {
    if (!self) return;
    // The second network's banner is shown here, once loaded, and only then do the headers make
    // room.
    platform::Services::AdsSecond().ShowBanner(self->adUnitIdOrrin, {});
    self->AddBannerAdOffset();
  };
  // A second-network banner already shown stays on when a new load fails.
  callbacks.error = [](const std::string& message) { engine::Log::Error("Banner Error: " + message); };
  ads.LoadBanner(adUnitIdOrrin, std::move(callbacks));
}

// A re-init destroyed the first-network banner that made room: give the room back
// rather than leave an empty band over the hub.
void AdMobBannerAd::OnBannerFailed() {
  // The flag is still set from an earlier banner if its room is still taken; when a first load
  // fails there is nothing to give back.
  if (IsBannerAdLoaded) RemoveBannerSpaceOffset();
}

void AdMobBannerAd::AddBannerAdOffset() {
  IsBannerAdLoaded = true;
  for (auto& header : rectHeaders)
    if (header) header->sizeDelta = {header->sizeDelta.x, OFFCET_MAX_Y};
  if (bannerPlaceholder) bannerPlaceholder->SetActive(true);
}

void AdMobBannerAd::RemoveBannerSpaceOffset() {
  for (auto& header : rectHeaders)
    if (header) header->sizeDelta = {header->sizeDelta.x, 0};
  if (bannerPlaceholder) bannerPlaceholder->SetActive(false);
  IsBannerAdLoaded = false;
}

void AdMobBannerAd::HideBanner() {
  if (bannerView) bannerView->Hide();
  if (bannerPlaceholder) bannerPlaceholder->SetActive(false);
  IsBannerAdLoaded = false;
}

void AdMobBannerAd::DestroyAd() {
  if (bannerView) bannerView->Destroy();
}

void AdMobBannerAd::HideBannerAdOrrin() {
  platform::Services::AdsSecond().HideBanner();
  IsBannerAdLoaded = false;
}

}  // namespace game
