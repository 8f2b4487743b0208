#pragma once
// Ad values of the game side that a deployer may change ("ads.*" in the settings).
#include <string>

namespace game {

// The one keyword that banner and interstitial requests carry ("ads.sampleKeyword").
std::string AdSampleKeyword();

}  // namespace game
