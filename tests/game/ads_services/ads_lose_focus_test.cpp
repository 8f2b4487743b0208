// Ads start again when the app comes back after a minute or more away, or after the
// clock went back.
#include "game/ads_services/ads_lose_focus.h"

#include "ads_fixture.h"
#include "engine/time/clock.h"

namespace game::testing {
namespace {

using AdsLoseFocusTest = AdsTest;

// One start of the ads is followed by five absences in a row, and the call logs are cleared before
// each so that the counts belong to that absence alone. The clock is moved by hand between losing
// and regaining focus: 59 s restarts nothing and 60 s does, so the limit is inclusive, while -30 s
// plays a clock that was set back.
TEST_F(AdsLoseFocusTest, ReturningAfterAMinuteOrWithTheClockSetBackStartsTheAdsAgain) {
  struct Case {
    double secondsAway;
    bool reinit;
  } cases[] = {{59, false}, {60, true}, {3600, true}, {-30, true}, {0, false}};
  StartAds();
  for (const Case& c : cases) {
    SCOPED_TRACE("away " + std::to_string(c.secondsAway) + " s");
    first.callLog().Clear();
    second.callLog().Clear();
    rt.runtime().SetApplicationFocus(false);
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(c.secondsAway));
    rt.runtime().SetApplicationFocus(true);
    rt.Advance(1);
    EXPECT_EQ(first.callLog().Count("CreateBanner"), c.reinit ? 1 : 0);
    EXPECT_EQ(second.callLog().Count("Initialize"), c.reinit ? 1 : 0);
    EXPECT_EQ(first.callLog().Count("LoadRewarded"), c.reinit ? 1 : 0);
    if (c.reinit) {
      // Names() keeps the order of the calls, so comparing positions compares times. A missing
      // call would give end(), which the counts above already rule out.
      const std::vector<std::string> names = first.callLog().Names();
      const auto bannerAt = std::find(names.begin(), names.end(), "CreateBanner");
      const auto videoAt = std::find(names.begin(), names.end(), "LoadRewarded");
      EXPECT_LT(bannerAt, videoAt) << "the banner first, the rewarded video last";
    }
  }
}

// StartAds is not called here, so even five minutes away, far over the limit, must create no
// banner and leave the loaded flag false.
TEST_F(AdsLoseFocusTest, FocusChangesBeforeTheAdsStartedDoNothing) {
  rt.runtime().SetApplicationFocus(false);
  engine::Clock::Advance(engine::TimeSpan::FromMinutes(5));
  rt.runtime().SetApplicationFocus(true);
  rt.Step();
  EXPECT_EQ(first.callLog().Count("CreateBanner"), 0);
  EXPECT_FALSE(loseFocus->IsAllComponentsLoaded);
}

}  // namespace
}  // namespace game::testing
