/*
 * Maps the game's buttons to actions in two tables, atOnce for the keypad and afterClick for the
 * new-game and close controls. The handlers reach the game through main, a weak reference that
 * MainBrainGame sets in its Start, and reach the hub through the game. Each handler checks these
 * links, so a press without them does nothing.
 */
#include "game/small_games/number_guess/event_manager_brain_game.h"

#include <cctype>
#include <string_view>

#include "game/ads_services/ad_mob_interstitial_ad.h"
#include "game/baby_home/audio_player.h"
#include "game/baby_home/game_switcher.h"
#include "game/baby_home/main.h"
#include "game/small_games/number_guess/main_brain_game.h"
#include "game/small_games/number_guess/main_prefs_brain_game.h"

namespace game {
namespace {

constexpr float INTERSTITIAL_DELAY = 1.0f;
constexpr std::string_view DIGIT_KEY_PREFIX = "Button_Square_";

}  // namespace

EventManagerBrainGame::EventManagerBrainGame() {
  playClick = [this] {
    if (Main* hub = main ? main->GetMain() : nullptr; hub && hub->audioPlayer) hub->audioPlayer->PlayAudioClick();
  };
  atOnce = {
      {MainPrefsBrainGame::BUTTON_GUESS, false,
       [this](engine::GameObject&) {
         if (main) main->Guess();
       }},
      {MainPrefsBrainGame::BUTTON_DEL, false,
       [this](engine::GameObject&) {
         if (main) main->Backspace();
       }},
      {std::string(DIGIT_KEY_PREFIX), true,
       [this](engine::GameObject& key) {
         // The prefix also fits Button_Square_Del and Button_Square_Guess, so a name counts as a
         // digit key only when one digit follows: Button_Square_7 types 7. The cast keeps
         // std::isdigit defined for negative char values.
         const std::string& name = key.name;
         if (main && name.size() == DIGIT_KEY_PREFIX.size() + 1 &&
             std::isdigit(static_cast<unsigned char>(name.back())))
           main->SetNumber(name.back());
       }},
  };
  afterClick[MainPrefsBrainGame::BUTTON_BRAIN_GAME_NEW_GAME] = [this] {
    if (!main) return;
    // ResetTheGame leaves the result form alone, so it is hidden here first.
    main->ShowGameOver(false);
    main->ResetTheGame();
  };
  afterClick[MainPrefsBrainGame::BUTTON_GAME_BRAIN_X] = [this] {
    Main* hub = main ? main->GetMain() : nullptr;
    if (!hub) return;
    if (hub->m_GameSwitcher) hub->m_GameSwitcher->CloseTheGame();
    if (hub->interstitial) hub->interstitial->ShowInterstitialAfterWhile(INTERSTITIAL_DELAY);
  };
}

void EventManagerBrainGame::Initialize(MainBrainGame* game) { main = game; }

}  // namespace game
