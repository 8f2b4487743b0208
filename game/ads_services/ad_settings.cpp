/*
 * Reads the ad request keyword from the settings, with a default.
 */
#include "game/ads_services/ad_settings.h"

#include "engine/resources/settings.h"

namespace game {

std::string AdSampleKeyword() { return engine::Settings::GetString("ads.sampleKeyword", "kids"); }

}  // namespace game
