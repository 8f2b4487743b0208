/*
 * Sends the child-directed signals and then initializes the second network with this component as
 * listener, whose callbacks record the outcome in IsOrrinAdsInitialized.
 */
#include "game/ads_services/ads_orrin_initialize.h"

#include "engine/log/log.h"
#include "game/ads_services/child_directed_ads.h"
#include "platform/services.h"

namespace game {

AdsOrrinInitialize::AdsOrrinInitialize() : appIdOrrin(platform::SecondAdPlacements::FromSettings().gameId) {}

void AdsOrrinInitialize::InitOrrinAds() {
  RequestSecondNetworkChildMetaData();
  platform::Services::AdsSecond().Initialize(appIdOrrin, false, this);
}

void AdsOrrinInitialize::OnInitializationComplete() { IsOrrinAdsInitialized = true; }

void AdsOrrinInitialize::OnInitializationFailed(platform::SecondAdsInitError, const std::string& message) {
  // InitOrrinAds can run more than once, so a failure also clears the flag an earlier success set.
  IsOrrinAdsInitialized = false;
  engine::Log::Warning("Orrin ads: initialization failed: " + message);
}

}  // namespace game
