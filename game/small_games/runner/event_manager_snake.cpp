/*
 * Binds the runner's two buttons to their actions by filling the dispatcher's tables in the
 * constructor. Each action plays the click first, through the game controller if there is one, and
 * then leaves or restarts the game.
 */
#include "game/small_games/runner/event_manager_snake.h"

#include "engine/core/scene.h"
#include "engine/time/time.h"
#include "game/baby_home/audio_player.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/game_switcher.h"
#include "game/shared/game_scenes.h"
#include "game/shared/main_prefs.h"
#include "game/small_games/runner/game_controller.h"
#include "game/small_games/runner/main_snake.h"

namespace game::runner {

namespace {

void Click() {
  GameController* controller = GameController::Instance.get();
  if (controller && controller->audioPlayer) controller->audioPlayer->PlayAudioClick();
}

}  // namespace

EventManagerSnake::EventManagerSnake() {
  atOnce.push_back({BUTTON_GAME_SNAKE_X, false, [](engine::GameObject&) {
                      Click();
                      GoHome(0);
                      // The opening screen sets the time scale to 0, so leaving from there must
                      // set time running again.
                      engine::Time::SetTimeScale(1);
                    }});
  afterClick[BUTTON_SNAKE_NEW_GAME] = [] {
    Click();
    // Under the hub its switcher reloads the game; without one the scene is loaded directly,
    // replacing the current one.
    if (auto* switcher = ComponentOnObject<GameSwitcher>(MainPrefs::GAME_SWITCHER))
      switcher->ReloadCurrentGame();
    else
      engine::SceneManager::LoadScene(GameScenes::SCENE_SNAKE, engine::LoadSceneMode::Single);
  };
}

// MainSnake calls this when it is first enabled.
void EventManagerSnake::Initialize(MainSnake* root) { main = root; }

}  // namespace game::runner
