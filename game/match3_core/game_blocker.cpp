/*
 * Registers the component in the shared fall-blocker list on start and, on destruction, sweeps out
 * its entry along with expired ones.
 */
#include "game/match3_core/game_blocker.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/match3_core/m3_context.h"

void GameBlocker::Start() {
  if (auto* blockers = FallBlockersInPlay()) blockers->emplace_back(this);
}

void GameBlocker::OnDisable() { engine::Destroy(this); }

void GameBlocker::OnDestroy() {
  if (auto* blockers = FallBlockersInPlay())
    std::erase_if(*blockers, [this](const engine::WeakRef<GameBlocker>& b) { return !b || b.get() == this; });
}
