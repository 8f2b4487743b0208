/*
 * Steps a birth year between two bounds, stores the age worked out from it and then starts the ads
 * and the rating check through main. YearUp and YearDown redraw the three labels with ShowYears;
 * SetAge stores, starts the ads and hides the form, in that order.
 */
#include "game/ads_services/ad_mob_child_request.h"

#include <string>

#include "engine/prefs/prefs.h"
#include "engine/time/clock.h"
#include "game/ads_services/ad_mob_banner_ad.h"
#include "game/ads_services/ad_mob_interstitial_ad.h"
#include "game/ads_services/ads_lose_focus.h"
#include "game/ads_services/ads_orrin_initialize.h"
#include "game/ads_services/child_directed_ads.h"
#include "game/ads_services/video_ad.h"
#include "game/baby_home/main.h"
#include "game/baby_home/rating_manager.h"
#include "game/shared/main_prefs.h"

namespace game {

namespace {

// A label that is unset or already destroyed is skipped.
void SetText(const engine::WeakRef<engine::Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}

}  // namespace

void AdMobChildRequest::ShowYears() {
  SetText(textUp, std::to_string(currentYear + 1));
  SetText(textCurrent, std::to_string(currentYear));
  SetText(textDown, std::to_string(currentYear - 1));
}

void AdMobChildRequest::YearUp() {
  if (currentYear < maxYear) {
    ++currentYear;
    ShowYears();
  }
  // Runs after ShowYears, which would otherwise leave a year out of range: stepping from 2099 to
  // 2100 writes 2101 in textUp, and this blanks it.
  if (currentYear >= maxYear) SetText(textUp, "");
}

void AdMobChildRequest::YearDown() {
  if (currentYear > minYear) {
    --currentYear;
    ShowYears();
  }
  if (currentYear <= minYear) SetText(textDown, "");
}

void AdMobChildRequest::SetAge() {
  engine::Prefs::SetInt(MainPrefs::PREF_USER_AGE_COMPLETED, 1);
  // Only years are subtracted: 2007 picked during 2024 gives 17, whatever the birthday.
  engine::Prefs::SetInt(MainPrefs::PREF_USER_AGE, engine::Clock::Now().Year() - currentYear);
  CheckForUserAgeAndInitAds();
  HideFormAge();
}

void AdMobChildRequest::ShowFormAge() {
  if (formAge) formAge->SetActive(true);
}

void AdMobChildRequest::HideFormAge() {
  if (formAge) formAge->SetActive(false);
}

void AdMobChildRequest::CheckForUserAgeAndInitAds() {
  // Set before the ads start, and always true, whatever age was entered.
  RequestFirstNetworkChildConfiguration(true);
  InitAllAds();
}

void AdMobChildRequest::InitAllAds() {
  if (!main) return;
  if (main->banner) main->banner->Initialize();
  if (main->interstitial) main->interstitial->Initialize();
  if (main->adsOrrinInitialize) main->adsOrrinInitialize->InitOrrinAds();
  if (main->videoAd) main->videoAd->Initialize(main.get());
  if (main->adsLoseFocus) main->adsLoseFocus->Initialize(main.get());
  if (main->m_RatingManager) main->m_RatingManager->CheckRatingAndHowToplay();
}

}  // namespace game
