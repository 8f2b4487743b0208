/*
 * Plays the consent flow as a small state machine over status_, with results posted through the
 * dispatcher. A successful update moves Unknown to Required or NotRequired, and a dismissed form
 * moves Required to Obtained, so the form needs an update first. Reset returns to Unknown.
 */
#include "platform/consent/simulated_consent.h"

#include "engine/resources/settings.h"
#include "platform/common/main_thread_dispatcher.h"

namespace platform {

using engine::Settings;

namespace {
constexpr int ERROR_INTERNAL = 1;
constexpr int ERROR_NETWORK = 2;
constexpr int ERROR_INVALID_OPERATION = 3;
}  // namespace

SimulatedConsent::SimulatedConsent(engine::Runtime& runtime)
    : dispatcher_(runtime.GetService<MainThreadDispatcher>()),
      form_required_(Settings::GetBool("platform.consent.formRequired", true)),
      update_fails_(Settings::GetBool("platform.consent.updateFails", false)),
      form_fails_(Settings::GetBool("platform.consent.formFails", false)),
      latency_(Settings::GetFloat("platform.consent.latencySeconds", 0.2f)) {}

SimulatedConsent& SimulatedConsent::Current() { return engine::Runtime::Current()->GetService<SimulatedConsent>(); }

void SimulatedConsent::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done) {
  log_.Record("RequestConsentInfoUpdate", {parameters.tagForUnderAgeOfConsent ? "under age" : "of age"});
  under_age_ = parameters.tagForUnderAgeOfConsent;
  // Copied now, so a later SetUpdateFails does not change an update already under way;
  // form_required_ is read only when the answer arrives.
  const bool fails = update_fails_;
  dispatcher_.Post(
      [this, fails, done = std::move(done)] {
        if (fails) {
          if (done) done(FormError{ERROR_NETWORK, "Error making request: no connection."});
          return;
        }
        // Consent already obtained survives another update; only Reset clears it.
        if (status_ != ConsentStatus::Obtained)
          status_ = form_required_ ? ConsentStatus::Required : ConsentStatus::NotRequired;
        if (done) done(std::nullopt);
      },
      latency_);
}

void SimulatedConsent::LoadAndShowConsentFormIfRequired(ConsentCallback dismissed) {
  log_.Record("LoadAndShowConsentFormIfRequired");
  std::optional<FormError> error;
  double delay = 0;
  if (status_ == ConsentStatus::Unknown) {
    error = FormError{ERROR_INVALID_OPERATION, "Consent information has not been updated."};
  } else if (status_ == ConsentStatus::Required) {
    // A failed form leaves status_ at Required, so the call can be made again.
    if (form_fails_) {
      error = FormError{ERROR_INTERNAL, "The consent form could not be loaded."};
    } else {
      log_.Record("ShowConsentForm");
      delay = latency_;
    }
  }
  // NotRequired and Obtained arrive here with no error and no delay, so the callback still runs.
  dispatcher_.Post(
      [this, error, dismissed = std::move(dismissed)] {
        // Checked again on arrival: after a Reset while the form was up, status_ is Unknown and
        // stays so.
        if (!error && status_ == ConsentStatus::Required) status_ = ConsentStatus::Obtained;
        if (dismissed) dismissed(error);
      },
      delay);
}

void SimulatedConsent::Reset() {
  log_.Record("Reset");
  status_ = ConsentStatus::Unknown;
}

}  // namespace platform
