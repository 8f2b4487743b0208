/*
 * Takes the simulated consent service through its two stages, an info update and then the form,
 * and checks the answers, the final status and the call log. Answers come through callbacks on a
 * stepped frame, so a step follows each request before anything relies on its outcome. Latency is
 * set to 0 so that one step is enough.
 */
#include "platform/consent/simulated_consent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/test_runtime.h"
#include "platform/services.h"

namespace platform {
namespace {

// Turns the optional error into one string, so that the answers of both stages can be compared in
// a single vector.
std::string Describe(const std::optional<FormError>& error) { return error ? "error: " + error->message : "ok"; }

TEST(SimulatedConsentTest, UpdateThenFormAnswerAsConfigured) {
  struct Case {
    const char* name;
    bool updateFails, formRequired, formFails;
    std::string update, form;
    ConsentStatus status;
    bool formShown;
  };
  const Case cases[] = {
      {"form needed and given", false, true, false, "ok", "ok", ConsentStatus::Obtained, true},
      {"no form needed", false, false, false, "ok", "ok", ConsentStatus::NotRequired, false},
      {"form fails", false, true, true, "ok", "error: The consent form could not be loaded.", ConsentStatus::Required,
       false},
      {"update fails", true, true, false, "error: Error making request: no connection.",
       "error: Consent information has not been updated.", ConsentStatus::Unknown, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::TestRuntime rt;
    auto& consent = SimulatedConsent::Current();
    ASSERT_EQ(&Services::Consent(), &consent);
    consent.SetLatency(0);
    consent.SetUpdateFails(c.updateFails);
    consent.SetFormRequired(c.formRequired);
    consent.SetFormFails(c.formFails);
    std::vector<std::string> answers;
    consent.RequestConsentInfoUpdate({true}, [&](const auto& e) { answers.push_back(Describe(e)); });
    EXPECT_TRUE(answers.empty()) << "answered inside the call";
    rt.Step();
    // Asked even when the update failed: in the last row the form then answers with an error of
    // its own, and the status stays Unknown.
    consent.LoadAndShowConsentFormIfRequired([&](const auto& e) { answers.push_back(Describe(e)); });
    rt.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{c.update, c.form}));
    EXPECT_EQ(consent.status(), c.status);
    // Only a form that really appeared counts. The third row needs a form that fails to load, so
    // it expects 0.
    EXPECT_EQ(consent.callLog().Count("ShowConsentForm"), c.formShown ? 1 : 0);
    EXPECT_TRUE(consent.underAgeOfConsent());
  }
}

TEST(SimulatedConsentTest, ResetForgetsTheAnswer) {
  engine::TestRuntime rt;
  auto& consent = SimulatedConsent::Current();
  consent.SetLatency(0);
  // Both calls accept a null callback. Nothing is configured here but the latency, so reaching
  // Obtained also relies on the defaults: the update succeeds, and a form is required and given.
  consent.RequestConsentInfoUpdate({}, nullptr);
  rt.Step();
  consent.LoadAndShowConsentFormIfRequired(nullptr);
  rt.Step();
  ASSERT_EQ(consent.status(), ConsentStatus::Obtained);
  consent.Reset();
  EXPECT_EQ(consent.status(), ConsentStatus::Unknown);
}

}  // namespace
}  // namespace platform
