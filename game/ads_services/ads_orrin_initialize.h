#pragma once
// Starts the second ad network with the game id of the settings
// (platform.ads.second.gameId), always with the child-directed signals first.
#include <string>

#include "engine/core/component.h"
#include "platform/ads_second/second_ads.h"

namespace game {

class AdsOrrinInitialize : public engine::Behaviour, public platform::SecondAdsInitListener {
 public:
  // Engine references (WeakRef) read the component's life, not the listener's.
  using engine::Behaviour::life;

  AdsOrrinInitialize();

  void InitOrrinAds();

  void OnInitializationComplete() override;
  void OnInitializationFailed(platform::SecondAdsInitError error, const std::string& message) override;

  std::string appIdOrrin;
  bool IsOrrinAdsInitialized = false;
};

}  // namespace game
