/*
 * Decides whether a car may be driven and sells it for coins. The bought flag is stored under the
 * upper-cased name, so renaming a car loses its purchase.
 */
#include "game/small_games/racing/character_racing.h"

#include <algorithm>
#include <cctype>

#include "engine/prefs/prefs.h"
#include "game/small_games/racing/coin_manager_racing.h"

namespace game::Kestrum {

std::string CharacterRacing::Key() const {
  std::string key = characterName;
  // Taken as unsigned char because std::toupper is undefined for negative values, which non-ASCII
  // bytes can be.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return key;
}

void CharacterRacing::Awake() { characterName = Key(); }

bool CharacterRacing::IsUnlocked() const { return isFree || engine::Prefs::GetInt(Key(), 0) == 1; }

bool CharacterRacing::Unlock() {
  // Returns before the purse is touched, so a car is never paid for twice.
  if (IsUnlocked()) return true;
  CoinManagerRacing* purse = CoinManagerRacing::Instance.get();
  if (!purse || purse->Coins() < price) return false;
  engine::Prefs::SetInt(Key(), 1);
  engine::Prefs::Save();
  purse->RemoveCoins(price);
  return true;
}

}  // namespace game::Kestrum
