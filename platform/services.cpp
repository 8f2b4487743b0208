/*
 * Ties each service interface to the class that implements it here, so callers name only the
 * interface. Nothing is stored: each call asks Current() again, which for microphone,
 * notifications, share and social needs a current runtime.
 */
#include "platform/services.h"

#include "platform/ads_first/simulated_first_ads.h"
#include "platform/ads_second/simulated_second_ads.h"
#include "platform/consent/simulated_consent.h"
#include "platform/device/simulated_device.h"
#include "platform/http/curl_http.h"
#include "platform/microphone/simulated_microphone.h"
#include "platform/notifications/simulated_notifications.h"
#include "platform/share/simulated_share.h"
#include "platform/social/simulated_social.h"

namespace platform {

FirstAds& Services::AdsFirst() { return SimulatedFirstAds::Current(); }
SecondAds& Services::AdsSecond() { return SimulatedSecondAds::Current(); }
// The method hides the type of the same name inside the class, so the header writes
// platform::Consent; a return type out here is looked up in the namespace.
Consent& Services::Consent() { return SimulatedConsent::Current(); }
Notifications& Services::Notifications() { return SimulatedNotifications::Current(); }
Social& Services::Social() { return SimulatedSocial::Current(); }
Share& Services::Share() { return SimulatedShare::Current(); }
UrlOpener& Services::Urls() { return UrlOpener::Current(); }
Device& Services::Device() { return SimulatedDevice::Current(); }
Microphone& Services::Microphone() { return SimulatedMicrophone::Current(); }
Http& Services::Http() { return CurlHttp::Current(); }
FullScreenAdHost& Services::AdScreen() { return FullScreenAdHost::Current(); }

}  // namespace platform
