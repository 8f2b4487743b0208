#pragma once
// Starts every ad again when the app comes back after a minute or more away, or when
// the clock went back while it was away.
#include "engine/core/component.h"
#include "engine/time/date_time.h"

namespace game {

class AdMobBannerAd;
class AdMobInterstitialAd;
class Main;
class VideoAd;

class AdsLoseFocus : public engine::Behaviour {
 public:
  static constexpr double MINUTES_AWAY_FOR_REINIT = 1.0;

  void Initialize(Main* main);
  // Banner, interstitial, second network, rewarded video, in that order.
  void ReInitAds();

  void OnApplicationFocus(bool focus) override;

  engine::WeakRef<AdMobBannerAd> banner;
  engine::WeakRef<AdMobInterstitialAd> interstitial;
  engine::WeakRef<VideoAd> video;
  bool IsAllComponentsLoaded = false;
  engine::DateTime dateTimeLastEnter;
  engine::DateTime dateTimeLastFocus;
  engine::WeakRef<Main> main;
};

}  // namespace game
