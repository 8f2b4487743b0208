/*
 * Keeps a coin balance in memory, loads it from the preference store at start and, after each
 * change, writes it back before raising the event, so that listeners find the store up to date.
 */
#include "game/small_games/racing/coin_manager_racing.h"

#include "engine/prefs/prefs.h"
#include "game/small_games/racing/app_instance_racing.h"

namespace game::Kestrum {

void CoinManagerRacing::Awake() { duplicate_ = !BecomeAppInstance(Instance, this); }

void CoinManagerRacing::Start() {
  if (!duplicate_) Reset();
}

void CoinManagerRacing::Reset() { _coins = engine::Prefs::GetInt(PPK_COINS, initialCoins); }

void CoinManagerRacing::AddCoins(int amount) {
  _coins += amount;
  Store();
}

void CoinManagerRacing::RemoveCoins(int amount) {
  _coins -= amount;
  Store();
}

void CoinManagerRacing::Store() {
  engine::Prefs::SetInt(PPK_COINS, _coins);
  CoinsUpdated->Raise(_coins);
}

}  // namespace game::Kestrum
