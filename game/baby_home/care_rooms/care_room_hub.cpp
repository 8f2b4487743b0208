/*
 * Looks up the hub's components afresh on each call and keeps no pointer between calls. Both ways
 * home end in GameSwitcher::CloseTheGame, which receives the coins.
 */
#include "game/baby_home/care_rooms/care_room_hub.h"

#include "game/baby_home/care_rooms/room_coin_counter.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/game_switcher.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"

namespace game {
namespace {

GameSwitcher* FindGameSwitcher() { return ComponentOnObject<GameSwitcher>(MainPrefs::GAME_SWITCHER); }

}  // namespace

void HideHubLoading() {
  Main* main = ComponentOnObject<Main>(MainPrefs::CLASS_OBJECT);
  if (main && main->m_GameSwitcher) main->m_GameSwitcher->HideLoading();
}

CharacterValues* FindHubCharacterValues() { return ComponentOnObject<CharacterValues>(MainPrefs::CLASS_OBJECT); }

void GoHome(int coins) {
  if (GameSwitcher* switcher = FindGameSwitcher()) switcher->CloseTheGame(coins);
}

void GoHomeWithCoins(RoomCoinCounter* counter) {
  GameSwitcher* switcher = FindGameSwitcher();
  if (!switcher) return;
  // Read before the reset so the collected number is handed over; a null counter still goes home,
  // with 0 coins.
  const int count = counter ? counter->CoinsCount : 0;
  if (counter) counter->ResetCoinsCount();
  switcher->CloseTheGame(count);
}

}  // namespace game
