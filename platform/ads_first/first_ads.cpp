/*
 * Works out banner sizes in density-independent pixels, reads the ad unit ids from the settings
 * and turns request configuration values into text. FullScreenWidthDp gives the width
 * AnchoredAdaptive needs for a full-width banner. PixelsPerDp is the one conversion factor between
 * these sizes and screen pixels.
 */
#include "platform/ads_first/first_ads.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/settings.h"

namespace platform {

namespace {
constexpr float BASE_DPI = 160.0f;
// Anchored adaptive banners are about a sixth of the width high, within these bounds.
constexpr int MIN_PORTRAIT_HEIGHT_DP = 50;
constexpr int MAX_PORTRAIT_HEIGHT_DP = 90;
constexpr int MIN_LANDSCAPE_HEIGHT_DP = 32;
constexpr int MAX_LANDSCAPE_HEIGHT_DP = 60;
}  // namespace

AdSize AdSize::AnchoredAdaptive(engine::ScreenOrientation orientation, int widthDp) {
  const bool portrait = orientation == engine::ScreenOrientation::Portrait;
  // A width of 320 asks for 48, raised to 50 in portrait but kept in landscape; 800 asks for 120,
  // cut to 90 or 60.
  const int wanted = static_cast<int>(std::lround(widthDp * 0.15));
  const int height = portrait ? std::clamp(wanted, MIN_PORTRAIT_HEIGHT_DP, MAX_PORTRAIT_HEIGHT_DP)
                              : std::clamp(wanted, MIN_LANDSCAPE_HEIGHT_DP, MAX_LANDSCAPE_HEIGHT_DP);
  return {std::max(0, widthDp), height};
}

int AdSize::FullScreenWidthDp() { return static_cast<int>(std::lround(engine::Screen::width() / PixelsPerDp())); }

// At 480 dpi the factor is 3, so 1080 pixels are 360 wide. The fallback of 1 also keeps
// FullScreenWidthDp from dividing by zero.
float AdSize::PixelsPerDp() { return engine::Screen::dpi() > 0 ? engine::Screen::dpi() / BASE_DPI : 1.0f; }

FirstAdUnits FirstAdUnits::FromSettings() {
  using engine::Settings;
  // Filled by position, so the order must follow the fields of FirstAdUnits.
  return {Settings::GetString("platform.ads.first.bannerUnitId"),
          Settings::GetString("platform.ads.first.interstitialUnitId"),
          Settings::GetString("platform.ads.first.rewardedUnitId")};
}

const char* ToString(ChildDirectedTreatment value) {
  switch (value) {
    case ChildDirectedTreatment::Yes: return "child-directed";
    case ChildDirectedTreatment::No: return "not child-directed";
    case ChildDirectedTreatment::Unspecified: break;
  }
  return "unspecified";
}

const char* ToString(MaxAdContentRating value) {
  switch (value) {
    case MaxAdContentRating::G: return "G";
    case MaxAdContentRating::PG: return "PG";
    case MaxAdContentRating::T: return "T";
    case MaxAdContentRating::MA: return "MA";
    case MaxAdContentRating::Unspecified: break;
  }
  return "unspecified";
}

}  // namespace platform
