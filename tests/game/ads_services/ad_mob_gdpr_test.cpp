// The consent update: tagged under the age of consent, errors only logged, and the ads
// never wait for it.
#include "game/ads_services/ad_mob_gdpr.h"

#include "ads_fixture.h"
#include "platform/consent/simulated_consent.h"

namespace game::testing {
namespace {

using AdMobGDPRTest = AdsTest;

TEST_F(AdMobGDPRTest, TheUpdateThenTheFormIfRequiredErrorsAreLogged) {
  struct Case {
    bool updateFails;
    bool formFails;
    std::vector<std::string> calls;
    bool error;
  } cases[] = {
      {false, false, {"RequestConsentInfoUpdate", "LoadAndShowConsentFormIfRequired", "ShowConsentForm"}, false},
      {true, false, {"RequestConsentInfoUpdate"}, true},
      {false, true, {"RequestConsentInfoUpdate", "LoadAndShowConsentFormIfRequired"}, true},
  };
  // One simulated service is shared by all rows, so failures, calls and logs are cleared before
  // each of them.
  platform::SimulatedConsent& consent = platform::SimulatedConsent::Current();
  for (const Case& c : cases) {
    consent.Reset();
    consent.callLog().Clear();
    rt.ClearLogs();
    consent.SetUpdateFails(c.updateFails);
    consent.SetFormFails(c.formFails);
    gdpr->InitGDPRMessage();
    // Checked before time moves on: the tag has to be set by the call itself, not by a later
    // answer.
    EXPECT_TRUE(consent.underAgeOfConsent());
    rt.Advance(1);
    std::vector<std::string> names = consent.callLog().Names();
    // The log was cleared after this test's own Reset, so an entry of that name comes from the
    // code under test; it is left out of the compared order.
    names.erase(std::remove(names.begin(), names.end(), "Reset"), names.end());
    EXPECT_EQ(names, c.calls);
    // Only an error whose text begins with the prefix counts; rfind from position 0 tests just the
    // start.
    bool logged = false;
    for (const auto& line : rt.logs())
      logged |= line.level == engine::LogLevel::Error && line.text.rfind("GDPR: ", 0) == 0;
    EXPECT_EQ(logged, c.error);
  }
}

TEST_F(AdMobGDPRTest, AdsAreRequestedWithoutWaitingForTheAnswer) {
  gdpr->InitGDPRMessage();
  StartAds();
  EXPECT_EQ(first.callLog().Count("CreateBanner"), 1);
  // Still one update: starting the ads does not ask for consent a second time.
  EXPECT_EQ(platform::SimulatedConsent::Current().callLog().Count("RequestConsentInfoUpdate"), 1);
}

}  // namespace
}  // namespace game::testing
