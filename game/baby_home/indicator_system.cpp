/*
 * Switches the hub's markers on and off and writes the ready text of the two countdown clocks. The
 * Show methods do a full refresh: they clear the clock text, then either activate the ready
 * markers or hide them and let the clock count. Update repeats just the ready checks, which can
 * turn markers on but not off. Everything goes through the weak main pointer, so before Initialize
 * the checks report not ready.
 */
#include "game/baby_home/indicator_system.h"

#include "engine/prefs/prefs.h"
#include "engine/time/time.h"
#include "game/baby_home/bonus_room_timer.h"
#include "game/baby_home/card_names.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/free_card_manager.h"
#include "game/baby_home/free_card_timer.h"
#include "game/baby_home/look_names.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"

namespace game {

using look::SetActive;
using look::StartsWith;

void IndicatorSystem::ShowIndicators() {
  showBathIndicator = false;
  showGamesIndicator = false;
  for (const char* card : CardNames::ARRAY_OF_ALL_CARDS) {
    const std::string name = card;
    // A style counts as new while its key holds exactly 1; a missing key reads as 0. One such card
    // is enough to light the marker of its room.
    if (engine::Prefs::GetInt(name + MainPrefs::INDICATOR_PREFIX, 0) != 1) continue;
    if (StartsWith(name, FreeCardManager::CARD_PREFIX_BATHROOM))
      showBathIndicator = true;
    else if (StartsWith(name, FreeCardManager::CARD_PREFIX_PL_WALL) ||
             StartsWith(name, FreeCardManager::CARD_PREFIX_PL_FLOOR))
      showGamesIndicator = true;
  }
  SetActive(indicatorBathStyle, showBathIndicator);
  SetActive(indicatorPlayroom, showGamesIndicator);
  // Refreshes the bonus-room markers without starting their countdown, which is left to callers
  // that pass true.
  ShowBonusRoomIndicators(false);
}

void IndicatorSystem::SetClockText(bool freeCard, const std::string& text) {
  if (!main) return;
  // The casts to the shared base give both branches one type, so a single path below serves either
  // clock.
  CountdownClock* clock = freeCard ? static_cast<CountdownClock*>(main->m_FreeCardTimer.get())
                                   : static_cast<CountdownClock*>(main->m_BonusRoomTimer.get());
  if (clock && clock->text) clock->text->text = text;
}

void IndicatorSystem::ShowFreeCardIndicators() {
  SetClockText(true, "");
  if (CheckFor1DayPassed()) {
    ActivateShopIndicators();
    return;
  }
  SetActive(indicatorShop, false);
  SetActive(indicatorFreeCard, false);
  if (FreeCardTimer* clock = main ? main->m_FreeCardTimer.get() : nullptr) {
    clock->StartTimer();
    clock->UpdateClock();
  }
}

// A ready gift stops its clock, so the ready text is not drawn over with a countdown to a
// later target.
void IndicatorSystem::ActivateShopIndicators() {
  if (main && main->m_FreeCardTimer) main->m_FreeCardTimer->IsTimerStarted = false;
  SetActive(indicatorShop, true);
  SetActive(indicatorFreeCard, true);
  SetClockText(true, TEXT_FREE_CARD);
}

void IndicatorSystem::ShowBonusRoomIndicators(bool startTimer) {
  SetClockText(false, "");
  if (CheckFor1HourPassed()) {
    ActivateBonusRoomIndicators();
    return;
  }
  SetActive(indicatorBonusRoom, false);
  SetActive(indicatorGames, false);
  if (!startTimer) return;
  if (BonusRoomTimer* clock = main ? main->m_BonusRoomTimer.get() : nullptr) {
    clock->StartTimer();
    clock->UpdateClock();
  }
}

void IndicatorSystem::ShowGamesIndicator(bool show) { SetActive(indicatorGames, show); }

void IndicatorSystem::ActivateBonusRoomIndicators() {
  if (main && main->m_BonusRoomTimer) main->m_BonusRoomTimer->IsTimerStarted = false;
  SetActive(indicatorBonusRoom, true);
  SetActive(indicatorGames, true);
  SetClockText(false, TEXT_BONUS_ROOM);
}

bool IndicatorSystem::CheckFor1DayPassed() {
  CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr;
  if (!values) return false;
  values->UpdateTotalDaysNotOpenFreeCard();
  // Any nonzero count is ready, so a negative one, from a clock set back, counts as well.
  return values->TotalDaysNotOpenFreeCard != 0;
}

bool IndicatorSystem::CheckFor1HourPassed() {
  CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr;
  if (!values) return false;
  values->UpdateTotalSecondsNotEnterInBonusRoom();
  const double away = values->TotalSecondsNotEnterInBonusRoom;
  // 3600 seconds is ready, 3599 is not yet, and -5 is ready, so setting the clock back can't lock
  // the room for long.
  return away > MAX_TIME_AWAY_BONUS_ROOM || away < 0;
}

void IndicatorSystem::CheckForFreeCard() {
  if (CheckFor1DayPassed()) ActivateShopIndicators();
}

void IndicatorSystem::CheckForBonusRoom() {
  if (CheckFor1HourPassed()) ActivateBonusRoomIndicators();
}

void IndicatorSystem::Update() {
  timerTickChecker += engine::Time::deltaTime();
  // Returns on most frames; the checks run once the sum exceeds 60 seconds, and the remainder is
  // dropped by the reset.
  if (timerTickChecker <= maxTimeForCheck) return;
  timerTickChecker = 0;
  CheckForFreeCard();
  CheckForBonusRoom();
}

}  // namespace game
