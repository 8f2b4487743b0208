#pragma once
// A game scene's way to the hub's ads: when enabled it looks up the hub's "Ads" and
// "Badge_Images" and then forwards videos, interstitials and the banner question to them.
// A scene run without the hub finds neither, and every forward does nothing.
#include <cstdint>

#include "engine/core/component.h"

namespace game {

class AdMobBannerAd;
class AdMobInterstitialAd;
class VideoAd;

class GameSwitcherOperations : public engine::Behaviour {
 public:
  static constexpr const char* TEXT_NOT_MAIN_SCENE = "The game isn't called from main scene!";

  void OnEnable() override;

  void ShowInterstitialAd(float seconds);
  void PlayVideoAd(std::uint8_t type);
  bool IsBannerAdLoaded() const;

  engine::WeakRef<engine::GameObject> adsObj;
  engine::WeakRef<engine::GameObject> badgeImagesObj;
  engine::WeakRef<VideoAd> videoAd;
  engine::WeakRef<AdMobBannerAd> adMobBannerAd;
  engine::WeakRef<AdMobInterstitialAd> adMobInterstitialAd;
  bool isAdsObjLoaded = false;
  bool isBadgeImagesObjLoaded = false;
};

}  // namespace game
