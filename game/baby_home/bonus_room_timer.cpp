/*
 * Works out when the next bonus-room visit is due and, once the countdown ends, switches on the
 * room's indicators and updates the stored time away.
 */
#include "game/baby_home/bonus_room_timer.h"

#include <algorithm>

#include "engine/time/clock.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/games_manager.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/main.h"

namespace game {

void BonusRoomTimer::Initialize(Main* m) {
  main = m;
  UpdateNextSeconds();
}

void BonusRoomTimer::UpdateNextSeconds() {
  CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr;
  const double away = values ? values->TotalSecondsNotEnterInBonusRoom : 0;
  const engine::DateTime now = engine::Clock::Now();
  // Drops the fraction, so the target falls on a whole second.
  const engine::DateTime second = now - engine::TimeSpan(now.Ticks() % engine::TimeSpan::TICKS_PER_SECOND);
  // After 600 seconds away 3000 remain; after 5000 the maximum gives 0, so the target is the
  // current second.
  target = second.AddSeconds(std::max(0.0, SECONDS_BETWEEN_VISITS - away));
}

bool BonusRoomTimer::IsDialogOpen() const { return main && main->m_GamesManager && main->m_GamesManager->IsGamesFromOpened; }

void BonusRoomTimer::OnFinished() {
  if (!main) return;
  if (main->m_IndicatorSystem) main->m_IndicatorSystem->ActivateBonusRoomIndicators();
  if (main->m_CharacterValues) main->m_CharacterValues->UpdateTotalSecondsNotEnterInBonusRoom();
}

}  // namespace game
