/*
 * Reads the second ad network's game id and three placement names from the settings; the
 * placements have defaults, while the game id is given none.
 */
#include "platform/ads_second/second_ads.h"

#include "engine/resources/settings.h"

namespace platform {

SecondAdPlacements SecondAdPlacements::FromSettings() {
  using engine::Settings;
  return {Settings::GetString("platform.ads.second.gameId"),
          Settings::GetString("platform.ads.second.bannerPlacement", "Banner"),
          Settings::GetString("platform.ads.second.interstitialPlacement", "Interstitial"),
          Settings::GetString("platform.ads.second.rewardedPlacement", "rewardedVideo")};
}

}  // namespace platform
