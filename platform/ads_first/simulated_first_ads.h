#pragma once
// The first ad network as the desktop build has it: every request fills (or fails, when
// told to) after a latency; a shown ad stays on screen in the FullScreenAdHost.
// Settings: platform.ads.first.fill (true), .latencySeconds (0.2), .showFails (false).
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/runtime.h"
#include "platform/ads_first/first_ads.h"
#include "platform/common/call_log.h"

namespace platform {

class FullScreenAdHost;
class MainThreadDispatcher;
class SimulatedFirstBanner;
class SimulatedFirstFullScreenAd;

// What a renderer needs to draw a banner placeholder.
struct FirstBannerState {
  std::string adUnitId;
  AdSize size;
  AdPosition position = AdPosition::Top;
  bool loaded = false;
  bool visible = false;
};

class SimulatedFirstAds : public FirstAds, public engine::Service {
 public:
  explicit SimulatedFirstAds(engine::Runtime& runtime);

  static SimulatedFirstAds& Current();

  void Initialize(std::function<void()> done) override;
  RequestConfiguration GetRequestConfiguration() const override { return configuration_; }
  void SetRequestConfiguration(const RequestConfiguration& configuration) override;
  std::unique_ptr<FirstBannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;
  void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                        std::function<void(std::shared_ptr<FirstInterstitialAd>)> loaded,
                        std::function<void(const AdError&)> failedToLoad) override;
  void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                    std::function<void(std::shared_ptr<FirstRewardedAd>)> loaded,
                    std::function<void(const AdError&)> failedToLoad) override;

  // Whether requests from now on fill; a request without fill fails with NoFill.
  void SetFill(bool fill) { fill_ = fill; }
  void SetLatency(double seconds) { latency_ = seconds; }
  // Shows from now on fail with an internal error instead of opening.
  void SetShowFails(bool fails) { show_fails_ = fails; }

  // One of this network's ads is on screen.
  bool IsShowing() const;
  // Closes it, watched to the end or closed early; false when none is showing.
  bool FinishShowing(bool watchedToEnd);

  // Live banner views, in the order they were made.
  std::vector<FirstBannerState> Banners() const;
  CallLog& callLog() { return log_; }

 private:
  friend class SimulatedFirstBanner;
  friend class SimulatedFirstFullScreenAd;

  // The answer to a load: a failure when the unit id is empty or there is no fill.
  std::optional<AdError> LoadOutcome(const std::string& adUnitId) const;
  std::vector<std::string> RequestArgs(const std::string& adUnitId, const AdRequest& request) const;

  MainThreadDispatcher& dispatcher_;
  FullScreenAdHost& host_;
  CallLog log_;
  RequestConfiguration configuration_;
  std::vector<std::weak_ptr<FirstBannerState>> banners_;
  bool fill_;
  double latency_;
  bool show_fails_;
};

}  // namespace platform
