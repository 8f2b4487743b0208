#include "game/baby_home/rating_manager.h"

#include "engine/prefs/prefs.h"
#include "game/ads_services/app_store.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/forms.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"

namespace game {

using engine::Prefs;

namespace {
// The rate dialog shows when the counter is 0; it counts 0, 1, 2 and wraps.
constexpr int RATING_COUNT_WRAP = 2;
}  // namespace

void RatingManager::CheckRatingAndHowToplay() {
  // The age form starts the ads again; the prompt stays once a launch.
  if (checked_ || !main || !main->m_CharacterValues || !main->m_Forms) return;
  checked_ = true;
  CharacterValues& values = *main->m_CharacterValues;
  Forms& forms = *main->m_Forms;
  const bool rated = Prefs::GetInt(MainPrefs::PREF_LEVEL_RATING, 0) == 1;
  if (!values.FirstTimeShowHowToPlay) {
    forms.ShowForm(Forms::FORM_HOW_TO_PLAY);
    values.FirstTimeShowHowToPlay = true;
    if (rated) HideRatingButton();
    return;
  }
  if (rated) {
    HideRatingButton();
    return;
  }
  const int count = Prefs::GetInt(MainPrefs::PREF_LEVEL_RATING_COUNT, 0);
  // A counter out of range (a damaged store) wraps too, or the dialog would never come back.
  if (count < 0 || count >= RATING_COUNT_WRAP) {
    Prefs::SetInt(MainPrefs::PREF_LEVEL_RATING_COUNT, 0);
    return;
  }
  Prefs::SetInt(MainPrefs::PREF_LEVEL_RATING_COUNT, count + 1);
  if (count == 0) forms.ShowForm(Forms::FORM_RATE);
}

void RatingManager::OpenRatingURL() {
  AppStore* store = main ? main->appStore.get() : nullptr;
  if (store && store->OpenURLRating()) {
    Prefs::SetInt(MainPrefs::PREF_LEVEL_RATING, 1);
    Prefs::Save();
    HideRatingButton();
  }
  if (Forms* forms = main ? main->m_Forms.get() : nullptr) forms->HideForm();
}

void RatingManager::HideRatingButton() {
  if (ratingButton) ratingButton->SetActive(false);
}

}  // namespace game
