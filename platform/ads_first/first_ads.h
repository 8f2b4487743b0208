#pragma once
// The first ad network: request configuration (child-directed treatment, content
// rating), an adaptive banner, interstitials and rewarded ads. Every callback arrives on
// the main thread on a later frame, to the callbacks passed in the call that caused it;
// a caller that can be destroyed before the answer should capture a WeakRef to itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/screen.h"

namespace platform {

enum class FirstAdsError { Internal, InvalidRequest, NetworkError, NoFill, AdReused, AdNotReady, AnotherAdShowing };

struct AdError {
  FirstAdsError code = FirstAdsError::Internal;
  std::string message;
};

enum class ChildDirectedTreatment { Unspecified, Yes, No };
enum class MaxAdContentRating { Unspecified, G, PG, T, MA };

// Applies to every request made after it is set.
struct RequestConfiguration {
  ChildDirectedTreatment tagForChildDirectedTreatment = ChildDirectedTreatment::Unspecified;
  MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
};

struct AdRequest {
  std::vector<std::string> keywords;
};

enum class AdPosition { Top, Bottom };

// A banner size in density-independent pixels (160 dpi).
struct AdSize {
  int widthDp = 0;
  int heightDp = 0;

  // The banner height the network picks for a full-width banner in that orientation.
  static AdSize AnchoredAdaptive(engine::ScreenOrientation orientation, int widthDp);
  static int FullScreenWidthDp();
  // Screen pixels in one density-independent pixel (160 dpi when the screen gives none).
  static float PixelsPerDp();
};

struct Reward {
  std::string type;
  double amount = 0;
};

struct BannerEvents {
  std::function<void()> loaded;
  std::function<void(const AdError&)> failedToLoad;
};

// Shown once loaded; destroying the view (or Destroy) stops all its events.
class FirstBannerView {
 public:
  virtual ~FirstBannerView() = default;
  virtual void Load(const AdRequest& request, BannerEvents events) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual float heightInPixels() const = 0;
  virtual float widthInPixels() const = 0;
};

// Order for a show: opened, impression, then closed; or failedToShow alone.
struct FullScreenEvents {
  std::function<void()> opened;
  std::function<void()> impression;
  std::function<void()> closed;
  std::function<void(const AdError&)> failedToShow;
};

// An ad can be shown once; CanShow is false after that and after Destroy.
class FirstInterstitialAd {
 public:
  virtual ~FirstInterstitialAd() = default;
  virtual bool CanShow() const = 0;
  virtual void Show(FullScreenEvents events) = 0;
  virtual void Destroy() = 0;
};

// rewardEarned comes before closed when the ad was watched to the end; never when it
// was closed early.
class FirstRewardedAd {
 public:
  virtual ~FirstRewardedAd() = default;
  virtual bool CanShow() const = 0;
  virtual void Show(FullScreenEvents events, std::function<void(const Reward&)> rewardEarned) = 0;
  virtual void Destroy() = 0;
};

class FirstAds {
 public:
  virtual ~FirstAds() = default;

  // `done` is called once the network is ready (loads work before that too).
  virtual void Initialize(std::function<void()> done) = 0;
  virtual RequestConfiguration GetRequestConfiguration() const = 0;
  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;

  virtual std::unique_ptr<FirstBannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                        AdPosition position) = 0;
  virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                std::function<void(std::shared_ptr<FirstInterstitialAd>)> loaded,
                                std::function<void(const AdError&)> failedToLoad) = 0;
  virtual void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                            std::function<void(std::shared_ptr<FirstRewardedAd>)> loaded,
                            std::function<void(const AdError&)> failedToLoad) = 0;
};

// The deployer's unit ids: platform.ads.first.bannerUnitId, .interstitialUnitId,
// .rewardedUnitId.
struct FirstAdUnits {
  std::string banner;
  std::string interstitial;
  std::string rewarded;

  static FirstAdUnits FromSettings();
};

const char* ToString(ChildDirectedTreatment value);
const char* ToString(MaxAdContentRating value);

}  // namespace platform
