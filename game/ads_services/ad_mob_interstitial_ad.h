#pragma once
// Interstitials, on "Badge_Images": from the first network, or from the second on the
// HuaweiAppGallery build. ShowInterstitialAfterWhile is the one way to ask for one; it
// shows at most one per REQUEST_AD_DELAY and only one that is loaded.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "platform/ads_first/first_ads.h"
#include "platform/ads_second/second_ads.h"

namespace game {

class AppStore;
class VideoAd;

class AdMobInterstitialAd : public engine::Behaviour, public platform::SecondAdsListener {
 public:
  // Engine references (WeakRef) read the component's life, not the listener's.
  using engine::Behaviour::life;

  // Seconds of cool-down after a show.
  static constexpr float REQUEST_AD_DELAY = 100.0f;
  static constexpr float WAIT_TIME = 1.5f;

  AdMobInterstitialAd();

  // Loads an interstitial unless one is ready, and ends a running cool-down.
  void Initialize();
  void RequestInterstitial();
  bool IsInterstitialAdReady() const;
  // Fire and forget: after `seconds` of game time, shows one if allowed and ready.
  void ShowInterstitialAfterWhile(float seconds);
  engine::Routine ShowInterstitial(float seconds);
  void InitializeOrrinAds();

  void Update() override;

  void OnOrrinAdsAdLoaded(const std::string& placementId) override;
  void OnOrrinAdsFailedToLoad(const std::string&, platform::SecondAdsLoadError, const std::string&) override {}
  void OnOrrinAdsShowFailure(const std::string&, platform::SecondAdsShowError, const std::string&) override {}
  void OnOrrinAdsShowStart(const std::string&) override {}
  void OnOrrinAdsShowClick(const std::string&) override {}
  void OnOrrinAdsShowComplete(const std::string&, platform::SecondAdsCompletionState) override {}

  bool IsAdInitialized = false;
  std::shared_ptr<platform::FirstInterstitialAd> interstitialAd;
  engine::Event<> OnAdOpeningEvent;
  engine::Event<> OnAdClosedEvent;
  // Never raised: a failed show is silent.
  engine::Event<> OnAdFailedToShowEvent;
  std::string adUnitId;
  std::string adUnitIdOrrin;
  // Seconds since the last show, while the cool-down runs.
  float timerRequest = 0;
  // An interstitial was shown and the cool-down runs.
  bool isRequestInterstitialLoad = false;
  // The second network has this placement loaded; a show uses it up.
  bool IsOrrinAdsLoaded = false;
  engine::WeakRef<VideoAd> videoAd;
  engine::WeakRef<AppStore> appStore;

 private:
  bool IsHuawei() const;
  engine::Routine IAdvertisementOrrinInit();
  void Show();

  engine::RoutineHandle orrinWait_;
};

}  // namespace game
