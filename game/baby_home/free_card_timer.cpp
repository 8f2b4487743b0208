/*
 * Aims the shop's countdown at the next midnight and, when it finishes, turns on the shop
 * indicators and has the character values updated.
 */
#include "game/baby_home/free_card_timer.h"

#include "engine/time/clock.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/main.h"
#include "game/baby_home/shop_manager.h"

namespace game {

void FreeCardTimer::Initialize(Main* m) {
  main = m;
  UpdateNextDay();
}

// Date drops the time of day, so 14:30 on Monday gives Tuesday 00:00.
void FreeCardTimer::UpdateNextDay() { target = engine::Clock::Now().Date().AddDays(1); }

bool FreeCardTimer::IsDialogOpen() const { return main && main->m_ShopManager && main->m_ShopManager->IsShopOpened; }

void FreeCardTimer::OnFinished() {
  if (!main) return;
  if (main->m_IndicatorSystem) main->m_IndicatorSystem->ActivateShopIndicators();
  if (main->m_CharacterValues) main->m_CharacterValues->UpdateTotalDaysNotOpenFreeCard();
}

}  // namespace game
