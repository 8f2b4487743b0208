/*
 * Binds the close and new-game controls of tic-tac-toe to their actions, which run after the click
 * animation. The click sound and the new game go through main and do nothing while it is unset.
 */
#include "game/small_games/tic_tac_toe/event_manager_xo.h"

#include "game/baby_home/audio_player.h"
#include "game/baby_home/game_switcher.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"
#include "game/small_games/tic_tac_toe/tic_tac_toe_alg.h"

namespace game {

EventManagerXO::EventManagerXO() {
  playClick = [this] {
    if (Main* hub = main ? main->GetMain() : nullptr; hub && hub->audioPlayer) hub->audioPlayer->PlayAudioClick();
  };
  // Finds the switcher by name at each click, so closing does not depend on main.
  afterClick[BUTTON_GAME_XO_X] = [] {
    engine::GameObject* object = engine::GameObject::Find(MainPrefs::GAME_SWITCHER);
    if (GameSwitcher* switcher = object ? object->GetComponent<GameSwitcher>() : nullptr) switcher->CloseTheGame();
  };
  afterClick[BUTTON_XO_NEW_GAME] = [this] {
    if (main) main->NewGame();
  };
}

void EventManagerXO::Initialize(TicTacToeAlg* game) { main = game; }

}  // namespace game
