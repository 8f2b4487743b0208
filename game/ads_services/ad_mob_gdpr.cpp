/*
 * Asks the platform's consent service to refresh its information and, once that succeeds, to load
 * and show the form if one is required; a failure in either step goes to the same logger.
 */
#include "game/ads_services/ad_mob_gdpr.h"

#include "engine/log/log.h"
#include "platform/services.h"

namespace game {

namespace {

void LogError(const std::optional<platform::FormError>& error) {
  // An empty optional means there was no error, so nothing is logged.
  if (error) engine::Log::Error("GDPR: " + error->message);
}

}  // namespace

void AdMobGDPR::InitGDPRMessage() {
  platform::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = true;
  platform::Services::Consent().RequestConsentInfoUpdate(
      parameters, [](const std::optional<platform::FormError>& error) {
        if (error) return LogError(error);
        platform::Services::Consent().LoadAndShowConsentFormIfRequired(LogError);
      });
}

void AdMobGDPR::ResetGDPR() { platform::Services::Consent().Reset(); }

}  // namespace game
