/*
 * Turns a consent status into lower-case text for display, with a value outside the enum also
 * giving "unknown".
 */
#include "platform/consent/consent.h"

namespace platform {

const char* ToString(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::NotRequired: return "not required";
    case ConsentStatus::Required: return "required";
    case ConsentStatus::Obtained: return "obtained";
    case ConsentStatus::Unknown: break;
  }
  return "unknown";
}

}  // namespace platform
