#pragma once
// The burst shown where a ball was lost; it goes back to its pool once its particles are gone.
#include "engine/core/handle.h"
#include "engine/render/particle_system.h"
#include "game/small_games/runner/pool.h"

namespace game::runner {

class BallFx : public PoolInstance {
 public:
  engine::WeakRef<engine::ParticleSystem> particleSystemComponent;

  void LateUpdate() override;
};

}  // namespace game::runner
