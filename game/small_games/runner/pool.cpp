/*
 * Releases a pooled object through its owner, or destroys it when it has none, then raises its
 * callbacks.
 */
#include "game/small_games/runner/pool.h"

namespace game::runner {

void PoolInstance::DestroyPoolInstance() {
  if (!canDestroy) return;
  if (PoolBase* owner = pool.get())
    owner->DestroyPoolInstance(*this);
  else
    engine::Destroy(gameObject());
  onDestroyPoolInstance.Raise();
}

void PoolBase::DestroyPoolInstance(PoolInstance&) {}

}  // namespace game::runner
