#pragma once
// The consent service as the desktop build has it: the player is in a region that needs
// consent (or not), the update and the form succeed or fail as configured, and a shown
// form is answered after the latency. Settings: platform.consent.formRequired (true),
// .updateFails (false), .formFails (false), .latencySeconds (0.2).
#include "engine/core/runtime.h"
#include "platform/common/call_log.h"
#include "platform/consent/consent.h"

namespace platform {

class MainThreadDispatcher;

class SimulatedConsent : public Consent, public engine::Service {
 public:
  explicit SimulatedConsent(engine::Runtime& runtime);

  static SimulatedConsent& Current();

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done) override;
  void LoadAndShowConsentFormIfRequired(ConsentCallback dismissed) override;
  void Reset() override;
  ConsentStatus status() const override { return status_; }

  void SetFormRequired(bool required) { form_required_ = required; }
  void SetUpdateFails(bool fails) { update_fails_ = fails; }
  void SetFormFails(bool fails) { form_fails_ = fails; }
  void SetLatency(double seconds) { latency_ = seconds; }

  // The under-age tag of the last update.
  bool underAgeOfConsent() const { return under_age_; }
  CallLog& callLog() { return log_; }

 private:
  MainThreadDispatcher& dispatcher_;
  CallLog log_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  bool under_age_ = false;
  bool form_required_;
  bool update_fails_;
  bool form_fails_;
  double latency_;
};

}  // namespace platform
