#pragma once
// The banner at the top of the hub, on "Badge_Images": from the first network, or from
// the second on the HuaweiAppGallery build. Once it is loaded the hub's headers make room
// for it, and game scenes ask IsBannerAdLoaded to do the same.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "engine/ui/rect_transform.h"
#include "platform/ads_first/first_ads.h"
#include "platform/ads_second/second_ads.h"

namespace game {

class AppStore;

class AdMobBannerAd : public engine::Behaviour {
 public:
  // The headers' height offset while a banner is on.
  static constexpr float OFFCET_MAX_Y = -305.0f;

  AdMobBannerAd();

  // Loads a new banner (the old first-network view is destroyed first).
  void Initialize();
  void AddBannerAdOffset();
  void RemoveBannerSpaceOffset();
  // First network only.
  void HideBanner();
  void DestroyAd();
  void HideBannerAdOrrin();
  void InitializeBannerAdOrrin();

  std::unique_ptr<platform::FirstBannerView> bannerView;
  std::vector<engine::WeakRef<engine::RectTransform>> rectHeaders;
  // Stands where the simulated banner shows, so the room it takes reads as an ad.
  engine::WeakRef<engine::GameObject> bannerPlaceholder;
  // A banner was loaded (first network) or shown (second network).
  bool IsBannerAdLoaded = false;
  std::string adUnitId;
  std::string adUnitIdOrrin;
  engine::WeakRef<AppStore> appStore;
  platform::SecondBannerPosition _bannerPosition = platform::SecondBannerPosition::TopCenter;

 private:
  bool IsHuawei() const;
  engine::Routine IAdvertisementOrrinInit();
  void OnBannerFailed();

  engine::RoutineHandle orrinWait_;
};

}  // namespace game
