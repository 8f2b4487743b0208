#pragma once
// Header adjusters of game scenes: once the hub's banner has loaded, the header makes
// room for it at the top. BannerAdMiniGame grows the header to `y`; the question screen's
// variant moves it down by `y` instead. Only the y component is touched.
#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "engine/ui/rect_transform.h"

namespace game {

class AdMobBannerAd;

class BannerAdMiniGame : public engine::Behaviour {
 public:
  void OnEnable() override;
  // Finds the hub's banner and waits, without a time limit, until it has loaded.
  void Initialize();
  virtual void AddBannerAdOffset();
  virtual void RemoveBannerAdOffset();

  engine::WeakRef<AdMobBannerAd> banner;
  engine::WeakRef<engine::RectTransform> transformHeader;
  // The header's height (or its offset, for the question screen) with the banner.
  float y = 0;
  bool initializeNow = false;

 private:
  engine::Routine IWaitForBanner();
};

class BannerAdMiniGameQuestion : public BannerAdMiniGame {
 public:
  void AddBannerAdOffset() override;
  void RemoveBannerAdOffset() override;
};

}  // namespace game
