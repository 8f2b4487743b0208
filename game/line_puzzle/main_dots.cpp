/*
 * Coins earned during a puzzle visit pile up in one counter and leave it by one of two ways: to
 * the hub's switcher when the app pauses or quits, or along with GoHome when the player goes back.
 * Both ways zero the counter, so no coin is paid twice.
 */
#include "game/line_puzzle/main_dots.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/game_switcher.h"
#include "game/shared/main_prefs.h"

namespace game {
namespace {

GameSwitcher* FindSwitcher() { return ComponentOnObject<GameSwitcher>(MainPrefs::GAME_SWITCHER); }

}  // namespace

ValuesDots* ValuesDots::Find() { return ComponentOnObject<ValuesDots>(MainPrefsZM::VALUES_DOTS); }

void ValuesDots::UpdateCoinsCount(int value) {
  CoinsCount += value;
  if (auto* text = ComponentOnObject<engine::Text>(MainPrefsZM::TEXT_ZM_COINS)) text->text = std::to_string(CoinsCount);
}

void ValuesDots::CreditToHub() {
  // An empty counter ends here, so a quit that follows a pause credits nothing more.
  if (CoinsCount <= 0) return;
  GameSwitcher* switcher = FindSwitcher();
  if (!switcher) return;
  switcher->UpdateCoins(CoinsCount);
  CoinsCount = 0;
}

void ValuesDots::OnApplicationPause(bool paused) {
  if (paused) CreditToHub();
}

void ValuesDots::OnApplicationQuit() { CreditToHub(); }

void MainDots::Start() { HideHubLoading(); }

void MainDots::QuitGame() {
  // Without the hub the visit's coins stay counted.
  if (!FindSwitcher()) return;
  int coins = 0;
  if (ValuesDots* values = ValuesDots::Find()) {
    // The total is taken and zeroed before GoHome, so a later pause or quit finds nothing left to
    // credit.
    coins = values->CoinsCount;
    values->CoinsCount = 0;
  }
  GoHome(coins);
}

}  // namespace game
