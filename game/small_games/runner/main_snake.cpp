/*
 * Looks up the hub and the dispatcher once, the first time the root is enabled, and hands itself
 * to the dispatcher.
 */
#include "game/small_games/runner/main_snake.h"

#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"
#include "game/small_games/runner/event_manager_snake.h"

namespace game::runner {

void MainSnake::OnEnable() {
  // OnEnable runs again each time the object is switched back on.
  if (isEnabledAlready) return;
  main = ComponentOnObject<Main>(MainPrefs::CLASS_OBJECT);
  eventManager = gameObject()->GetComponent<EventManagerSnake>();
  if (eventManager) eventManager->Initialize(this);
  isEnabledAlready = true;
}

}  // namespace game::runner
