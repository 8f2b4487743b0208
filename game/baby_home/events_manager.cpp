#include "game/baby_home/events_manager.h"

#include "game/baby_home/main.h"

namespace game {

void EventsManager::Awake() { main = engine::FindObjectOfType<Main>(); }

}  // namespace game
