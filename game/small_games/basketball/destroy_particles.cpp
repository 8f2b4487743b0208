/*
 * Start hands the object to the engine's delayed Destroy, so no Update has to count down.
 */
#include "game/small_games/basketball/destroy_particles.h"

#include "engine/core/game_object.h"

namespace game::basketball {

void DestroyParticles::Start() { engine::Destroy(gameObject(), lifetime); }

}  // namespace game::basketball
