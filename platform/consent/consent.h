#pragma once
// The consent service that comes with the first ad network: an information update, then
// the consent form when the player's region requires it. Answers arrive on the main
// thread on a later frame; nothing waits for them.
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

struct FormError {
  int code = 0;
  std::string message;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

using ConsentCallback = std::function<void(const std::optional<FormError>& error)>;

class Consent {
 public:
  virtual ~Consent() = default;
  virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done) = 0;
  // Shows the form when consent is required and not yet given; `dismissed` is called when
  // it closes, or at once (on a later frame) when no form was needed.
  virtual void LoadAndShowConsentFormIfRequired(ConsentCallback dismissed) = 0;
  // Forgets the consent information and the player's answer.
  virtual void Reset() = 0;
  virtual ConsentStatus status() const = 0;
};

const char* ToString(ConsentStatus status);

}  // namespace platform
