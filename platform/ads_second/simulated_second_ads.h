#pragma once
// The second ad network as the desktop build has it. The placements it knows are the
// configured ones; a shown placement stays on screen in the FullScreenAdHost.
// Settings: platform.ads.second.initSucceeds (true), .fill (true), .latencySeconds (0.2),
// .showFails (false).
#include <map>
#include <set>
#include <string>

#include "engine/core/runtime.h"
#include "platform/ads_second/second_ads.h"
#include "platform/common/call_log.h"

namespace platform {

class FullScreenAdHost;
class MainThreadDispatcher;

// What a renderer needs to draw the banner placeholder.
struct SecondBannerState {
  std::string placementId;
  SecondBannerPosition position = SecondBannerPosition::BottomCenter;
  bool loaded = false;
  bool visible = false;
};

class SimulatedSecondAds : public SecondAds, public engine::Service {
 public:
  explicit SimulatedSecondAds(engine::Runtime& runtime);

  static SimulatedSecondAds& Current();

  void Initialize(const std::string& gameId, bool testMode, engine::WeakRef<SecondAdsInitListener> listener) override;
  bool IsInitialized() const override { return initialized_; }
  void SetMetaData(const std::string& category, const std::string& key, bool value) override;
  void Load(const std::string& placementId, engine::WeakRef<SecondAdsListener> listener) override;
  void Show(const std::string& placementId, engine::WeakRef<SecondAdsListener> listener) override;
  void SetBannerPosition(SecondBannerPosition position) override;
  void LoadBanner(const std::string& placementId, SecondBannerLoadCallbacks callbacks) override;
  void ShowBanner(const std::string& placementId, SecondBannerShowCallbacks callbacks) override;
  void HideBanner() override;

  void SetInitSucceeds(bool succeeds) { init_succeeds_ = succeeds; }
  void SetFill(bool fill) { fill_ = fill; }
  void SetLatency(double seconds) { latency_ = seconds; }
  void SetShowFails(bool fails) { show_fails_ = fails; }

  // One of this network's placements is on screen.
  bool IsShowing() const;
  // Closes it: Completed when watched to the end, Skipped when closed early.
  bool FinishShowing(bool watchedToEnd);
  bool IsLoaded(const std::string& placementId) const { return loaded_.count(placementId) > 0; }

  const SecondBannerState& banner() const { return banner_; }
  // "category.key" -> value, as last set.
  const std::map<std::string, bool>& metaData() const { return meta_data_; }
  CallLog& callLog() { return log_; }

 private:
  bool IsKnownPlacement(const std::string& placementId) const;

  MainThreadDispatcher& dispatcher_;
  FullScreenAdHost& host_;
  CallLog log_;
  std::set<std::string> placements_;
  std::string rewarded_placement_;
  std::set<std::string> loaded_;
  std::map<std::string, bool> meta_data_;
  SecondBannerState banner_;
  SecondBannerShowCallbacks banner_show_;
  unsigned long banner_load_number_ = 0;
  bool initialized_ = false;
  bool init_succeeds_;
  bool fill_;
  double latency_;
  bool show_fails_;
};

}  // namespace platform
