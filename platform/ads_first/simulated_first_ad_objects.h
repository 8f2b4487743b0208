#pragma once
// The banner view and the full-screen ads the simulated first network hands out.
#include <memory>
#include <string>

#include "platform/ads_first/first_ads.h"
#include "engine/core/object.h"

namespace platform {

class SimulatedFirstAds;
struct FirstBannerState;

// Engine objects, so that answers queued for a later frame see whether they are gone.
class SimulatedFirstBanner : public FirstBannerView, public engine::Object {
 public:
  SimulatedFirstBanner(SimulatedFirstAds& network, std::shared_ptr<FirstBannerState> state);

  void Load(const AdRequest& request, BannerEvents events) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
  float heightInPixels() const override;
  float widthInPixels() const override;

 private:
  SimulatedFirstAds& network_;
  std::shared_ptr<FirstBannerState> state_;
  // A later Load or Destroy makes the answers of earlier loads stale.
  unsigned long load_number_ = 0;
  bool destroyed_ = false;
};

// An interstitial or a rewarded ad: shown at most once, nothing after Destroy.
class SimulatedFirstFullScreenAd : public engine::Object {
 public:
  SimulatedFirstFullScreenAd(SimulatedFirstAds& network, std::string format, std::string adUnitId);

  bool CanShow() const { return !shown_ && !destroyed_; }
  // `rewardEarned` is empty for an interstitial.
  void Show(FullScreenEvents events, std::function<void(const Reward&)> rewardEarned);
  void Destroy();

 private:
  void FailToShow(const FullScreenEvents& events, FirstAdsError code, std::string message);
  // Runs `deliver` on a later frame unless this ad is gone or destroyed by then.
  void Deliver(std::function<void()> deliver);

  SimulatedFirstAds& network_;
  std::string format_;
  std::string ad_unit_id_;
  bool shown_ = false;
  bool destroyed_ = false;
};

class SimulatedFirstInterstitial : public FirstInterstitialAd {
 public:
  SimulatedFirstInterstitial(SimulatedFirstAds& network, std::string adUnitId)
      : ad_(network, "interstitial", std::move(adUnitId)) {}
  bool CanShow() const override { return ad_.CanShow(); }
  void Show(FullScreenEvents events) override { ad_.Show(std::move(events), nullptr); }
  void Destroy() override { ad_.Destroy(); }

 private:
  SimulatedFirstFullScreenAd ad_;
};

class SimulatedFirstRewarded : public FirstRewardedAd {
 public:
  SimulatedFirstRewarded(SimulatedFirstAds& network, std::string adUnitId)
      : ad_(network, "rewarded", std::move(adUnitId)) {}
  bool CanShow() const override { return ad_.CanShow(); }
  void Show(FullScreenEvents events, std::function<void(const Reward&)> rewardEarned) override {
    ad_.Show(std::move(events), std::move(rewardEarned));
  }
  void Destroy() override { ad_.Destroy(); }

 private:
  SimulatedFirstFullScreenAd ad_;
};

}  // namespace platform
