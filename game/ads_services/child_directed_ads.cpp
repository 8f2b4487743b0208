/*
 * Writes the child settings into the two ad networks through their service objects, with one
 * function for each network.
 */
#include "game/ads_services/child_directed_ads.h"

#include "platform/services.h"

namespace game {

void RequestFirstNetworkChildConfiguration(bool keepCurrent) {
  platform::FirstAds& ads = platform::Services::AdsFirst();
  // The two child fields below are overwritten either way; `keepCurrent` matters for the other
  // fields alone.
  platform::RequestConfiguration configuration =
      keepCurrent ? ads.GetRequestConfiguration() : platform::RequestConfiguration{};
  configuration.tagForChildDirectedTreatment = platform::ChildDirectedTreatment::Yes;
  configuration.maxAdContentRating = platform::MaxAdContentRating::G;
  ads.SetRequestConfiguration(configuration);
}

void RequestSecondNetworkChildMetaData() {
  platform::SecondAds& ads = platform::Services::AdsSecond();
  ads.SetMetaData("user", "nonbehavioral", true);
  ads.SetMetaData("privacy", "consent", false);
}

}  // namespace game
