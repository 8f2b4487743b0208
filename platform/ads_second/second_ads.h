#pragma once
// The second ad network: initialise with a game id, then load and show placements
// ("Banner", "Interstitial", "rewardedVideo") with a listener. Each answer arrives on the
// main thread on a later frame, to the listener passed in that call, and never after the
// listener is destroyed.
#include <functional>
#include <string>

#include "engine/core/object.h"

namespace platform {

enum class SecondAdsInitError { Internal, InvalidArgument, AdBlockerDetected };
enum class SecondAdsLoadError { InitializeFailed, Internal, InvalidArgument, NoFill, Timeout };
enum class SecondAdsShowError {
  NotInitialized,
  NotReady,
  VideoPlayerError,
  InvalidArgument,
  NoConnection,
  AlreadyShowing,
  Internal
};
// Completed: watched to the end; Skipped: closed early.
enum class SecondAdsCompletionState { Completed, Skipped, Unknown };
enum class SecondBannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight, Center };

class SecondAdsInitListener {
 public:
  virtual ~SecondAdsInitListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(SecondAdsInitError error, const std::string& message) = 0;
};

// Load answers: slot 1 or 2. Show answers: slot 4, any number of 5, then 6; or slot 3 alone.
class SecondAdsListener {
 public:
  virtual ~SecondAdsListener() = default;
  virtual void OnOrrinAdsAdLoaded(const std::string& placementId) = 0;
  virtual void OnOrrinAdsFailedToLoad(const std::string& placementId, SecondAdsLoadError error,
                                      const std::string& message) = 0;
  virtual void OnOrrinAdsShowFailure(const std::string& placementId, SecondAdsShowError error,
                                     const std::string& message) = 0;
  virtual void OnOrrinAdsShowStart(const std::string& placementId) = 0;
  virtual void OnOrrinAdsShowClick(const std::string& placementId) = 0;
  virtual void OnOrrinAdsShowComplete(const std::string& placementId, SecondAdsCompletionState state) = 0;
};

struct SecondBannerLoadCallbacks {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> error;
};

struct SecondBannerShowCallbacks {
  std::function<void()> clicked;
  std::function<void()> shown;
  std::function<void()> hidden;
};

class SecondAds {
 public:
  virtual ~SecondAds() = default;

  // Initialising again is harmless: the listener is told complete again.
  virtual void Initialize(const std::string& gameId, bool testMode, engine::WeakRef<SecondAdsInitListener> listener) = 0;
  virtual bool IsInitialized() const = 0;
  // Privacy signals, e.g. ("privacy", "consent", false), ("user", "nonbehavioral", true).
  virtual void SetMetaData(const std::string& category, const std::string& key, bool value) = 0;

  virtual void Load(const std::string& placementId, engine::WeakRef<SecondAdsListener> listener) = 0;
  // A placement is shown once per load; showing one not loaded fails with NotReady.
  virtual void Show(const std::string& placementId, engine::WeakRef<SecondAdsListener> listener) = 0;

  virtual void SetBannerPosition(SecondBannerPosition position) = 0;
  virtual void LoadBanner(const std::string& placementId, SecondBannerLoadCallbacks callbacks) = 0;
  virtual void ShowBanner(const std::string& placementId, SecondBannerShowCallbacks callbacks) = 0;
  virtual void HideBanner() = 0;
};

// The deployer's values: platform.ads.second.gameId, .bannerPlacement ("Banner"),
// .interstitialPlacement ("Interstitial"), .rewardedPlacement ("rewardedVideo").
struct SecondAdPlacements {
  std::string gameId;
  std::string banner;
  std::string interstitial;
  std::string rewarded;

  static SecondAdPlacements FromSettings();
};

}  // namespace platform
