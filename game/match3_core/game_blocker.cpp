#include "game/match3_core/game_blocker.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/match3_core/level_manager_m3.h"

void GameBlocker::Start() {
  if (LevelManagerM3* manager = LevelManagerM3::THIS.get()) manager->_stopFall.emplace_back(this);
}

void GameBlocker::OnDisable() { engine::Destroy(this); }

void GameBlocker::OnDestroy() {
  if (LevelManagerM3* manager = LevelManagerM3::THIS.get())
    std::erase_if(manager->_stopFall, [this](const engine::WeakRef<GameBlocker>& b) { return !b || b.get() == this; });
}
