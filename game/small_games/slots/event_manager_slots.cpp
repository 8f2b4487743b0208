/*
 * Fills the dispatcher's tables with what the slot machine's controls do, keyed by control name.
 * The handlers reach the hub through the machine each time they run, so they do nothing while main
 * is unset or a hub part is absent. The machine's Start also sets main.
 */
#include "game/small_games/slots/event_manager_slots.h"

#include "game/ads_services/ad_mob_interstitial_ad.h"
#include "game/baby_home/audio_player.h"
#include "game/baby_home/game_switcher.h"
#include "game/baby_home/main.h"
#include "game/small_games/slots/pref_slots.h"
#include "game/small_games/slots/slot_symbols_movement.h"

namespace game {

EventManagerSlots::EventManagerSlots() {
  playClick = [this] {
    if (Main* hub = main ? main->GetMain() : nullptr; hub && hub->audioPlayer) hub->audioPlayer->PlayAudioClick();
  };
  // The interstitial is requested at the click with its own delay, separately from the closing
  // below.
  atOnce = {
      {PrefSlots::SLOTS_X, false,
       [this](engine::GameObject&) {
         Main* hub = main ? main->GetMain() : nullptr;
         if (hub && hub->interstitial) hub->interstitial->ShowInterstitialAfterWhile(INTERSTITIAL_DELAY);
       },
       Then::Animate},
  };
  afterClick[PrefSlots::SLOTS_X] = [this] {
    Main* hub = main ? main->GetMain() : nullptr;
    if (hub && hub->m_GameSwitcher) hub->m_GameSwitcher->CloseTheGame();
  };
  afterClick[PrefSlots::BUTTON_SLOTS_SPIN] = [this] {
    if (main) main->Spin();
  };
}

void EventManagerSlots::Initialize(SlotSymbolsMovement* machine) { main = machine; }

}  // namespace game
