// Child-directed settings reach both networks, and the age form.
#include "game/ads_services/child_directed_ads.h"

#include "ads_fixture.h"
#include "engine/prefs/prefs.h"
#include "engine/time/clock.h"
#include "game/ads_services/ad_mob_child_request.h"

namespace game::testing {
namespace {

using ChildDirectedAdsTest = AdsTest;

// Every initialisation of the second network, from the start chain, the re-init or the
// age form, is preceded by the child signals.
TEST_F(ChildDirectedAdsTest, TheSecondNetworkGetsTheChildSignalsBeforeEachStart) {
  // The start chain starts the second network twice and the direct call adds a third time, which
  // makes three groups of three calls.
  StartAds();
  orrin->InitOrrinAds();
  const std::vector<std::string> expected = {"SetMetaData(user, nonbehavioral, true)",
                                             "SetMetaData(privacy, consent, false)",
                                             "Initialize(second-game-id, live)"};
  // Other calls, such as loads, are left out so that the pattern stays regular: call 3 must again
  // be the first signal and call 5 the start, as the remainder by three tells.
  std::vector<std::string> calls;
  for (const platform::Call& call : second.callLog().calls())
    if (call.name == "SetMetaData" || call.name == "Initialize") calls.push_back(call.ToString());
  ASSERT_EQ(calls.size(), 3 * expected.size()) << "twice in the chain, once more here";
  for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i], expected[i % expected.size()]) << i;
  EXPECT_EQ(second.metaData().at("user.nonbehavioral"), true);
  EXPECT_EQ(second.metaData().at("privacy.consent"), false);
}

TEST_F(ChildDirectedAdsTest, TheFirstNetworkIsChildDirectedWithRatingG) {
  // Both values of the flag begin from an empty configuration, so the child tag and the rating
  // must come from the request itself and not from an earlier pass.
  for (bool keepCurrent : {false, true}) {
    first.SetRequestConfiguration({});
    RequestFirstNetworkChildConfiguration(keepCurrent);
    const platform::RequestConfiguration c = first.GetRequestConfiguration();
    EXPECT_EQ(c.tagForChildDirectedTreatment, platform::ChildDirectedTreatment::Yes);
    EXPECT_EQ(c.maxAdContentRating, platform::MaxAdContentRating::G);
  }
}

// Builds the age form by hand and wires its three texts before InitializeAds runs. The component
// sits on an object of its own beside the form, so hiding the form does not switch the component
// off.
class AgeFormTest : public AdsTest {
 protected:
  AgeFormTest() {
    form = engine::GameObject::Create("Form_Age");
    request = engine::GameObject::Create("Age_Request")->AddComponent<AdMobChildRequest>();
    request->formAge = form;
    request->textUp = engine::CreateUIObject("Text_Up", form)->AddComponent<engine::Text>();
    request->textCurrent = engine::CreateUIObject("Text_Current", form)->AddComponent<engine::Text>();
    request->textDown = engine::CreateUIObject("Text_Down", form)->AddComponent<engine::Text>();
    request->InitializeAds(main);
  }
  // The order is next year, current year, previous year, the same as in the expected lists below.
  std::vector<std::string> Texts() const {
    return {request->textUp->text, request->textCurrent->text, request->textDown->text};
  }

  engine::GameObject* form = nullptr;
  AdMobChildRequest* request = nullptr;
};

// With the bounds 2005 and 2008, the first press up ends on 2008 and the second stays there. The
// neighbours are the current year plus and minus one, so 2007 shows 2008 above and 2006 below. At
// 2008 the upper text is emptied and at 2005 the lower one, since there is no year to go to.
TEST_F(AgeFormTest, TheYearStaysWithinItsBoundsAndTheTextAtABoundIsEmptied) {
  request->minYear = 2005;
  request->maxYear = 2008;
  struct Step {
    bool up;
    int year;
    std::vector<std::string> texts;
  } steps[] = {
      {true, 2008, {"", "2008", "2007"}},      {true, 2008, {"", "2008", "2007"}},
      {false, 2007, {"2008", "2007", "2006"}}, {false, 2006, {"2007", "2006", "2005"}},
      {false, 2005, {"2006", "2005", ""}},     {false, 2005, {"2006", "2005", ""}},
  };
  for (const Step& s : steps) {
    if (s.up)
      request->YearUp();
    else
      request->YearDown();
    EXPECT_EQ(request->currentYear, s.year);
    EXPECT_EQ(Texts(), s.texts) << s.year;
  }
}

// The stored age is the plain difference of the years, so with a clock in 2026 the year 2020 gives
// 6, whatever the month. StartAds is not called here, so the single banner and the single start of
// the second network both come from SetAge.
TEST_F(AgeFormTest, SettingTheAgeStoresItStartsTheAdsAndHidesTheForm) {
  request->currentYear = 2020;
  request->SetAge();
  EXPECT_EQ(engine::Prefs::GetInt(MainPrefs::PREF_USER_AGE_COMPLETED), 1);
  EXPECT_EQ(engine::Prefs::GetInt(MainPrefs::PREF_USER_AGE), engine::Clock::Now().Year() - 2020);
  EXPECT_FALSE(form->activeSelf());
  EXPECT_EQ(first.GetRequestConfiguration().tagForChildDirectedTreatment, platform::ChildDirectedTreatment::Yes);
  EXPECT_EQ(first.callLog().Count("CreateBanner"), 1);
  EXPECT_EQ(second.callLog().Count("Initialize"), 1);
  EXPECT_TRUE(loseFocus->IsAllComponentsLoaded);
  // The video is not ready in the same frame; the simulated load needs time to pass before it can
  // be asked for.
  rt.Advance(1);
  EXPECT_TRUE(video->IsAdMobVideoAvailable());
}

}  // namespace
}  // namespace game::testing
