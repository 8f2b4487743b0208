#include "game/baby_home/indicator_system.h"

#include "game/baby_home/character_values.h"
#include "game/baby_home/main.h"

namespace game {

void IndicatorSystem::ShowIndicators() { ShowBonusRoomIndicators(false); }

void IndicatorSystem::ShowBonusRoomIndicators(bool) {
  if (CheckFor1HourPassed()) {
    ActivateBonusRoomIndicators();
    return;
  }
  if (indicatorBonusRoom) indicatorBonusRoom->SetActive(false);
  if (indicatorGames) indicatorGames->SetActive(false);
}

void IndicatorSystem::ShowGamesIndicator(bool show) {
  if (indicatorGames) indicatorGames->SetActive(show);
}

void IndicatorSystem::ActivateBonusRoomIndicators() {
  if (indicatorBonusRoom) indicatorBonusRoom->SetActive(true);
  if (indicatorGames) indicatorGames->SetActive(true);
}

bool IndicatorSystem::CheckFor1HourPassed() {
  CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr;
  if (!values) return false;
  values->UpdateTotalSecondsNotEnterInBonusRoom();
  const double away = values->TotalSecondsNotEnterInBonusRoom;
  return away > MAX_TIME_AWAY_BONUS_ROOM || away < 0;
}

}  // namespace game
