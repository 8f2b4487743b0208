#pragma once
// The one way the game reaches the device services of the current runtime. On the
// desktop each is its simulated back-end (HTTP is real); tests reach the concrete
// simulator (SimulatedFirstAds::Current() ...) to configure it.
#include "platform/ads_first/first_ads.h"
#include "platform/ads_second/second_ads.h"
#include "platform/common/full_screen_ad_host.h"
#include "platform/consent/consent.h"
#include "platform/device/device.h"
#include "platform/device/url_opener.h"
#include "platform/http/http.h"
#include "platform/microphone/microphone.h"
#include "platform/notifications/notifications.h"
#include "platform/share/share.h"
#include "platform/social/social.h"

namespace platform {

class Services {
 public:
  static FirstAds& AdsFirst();
  static SecondAds& AdsSecond();
  static platform::Consent& Consent();
  static platform::Notifications& Notifications();
  static platform::Social& Social();
  static platform::Share& Share();
  static UrlOpener& Urls();
  static platform::Device& Device();
  static platform::Microphone& Microphone();
  static platform::Http& Http();
  // Where full-screen ads are on screen; a window build sets its AdPresenter here.
  static FullScreenAdHost& AdScreen();
};

}  // namespace platform
