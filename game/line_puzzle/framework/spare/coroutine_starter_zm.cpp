/*
 * Wraps the routine in a second one that awaits it and then destroys the game object, so callers
 * clean up nothing and must not use the returned starter after the routine ends.
 */
#include "game/line_puzzle/framework/spare/coroutine_starter_zm.h"

#include "engine/core/game_object.h"

namespace game {

CoroutineStarterZM* CoroutineStarterZM::StartCoroutine(engine::Routine routine) {
  auto* starter = engine::GameObject::Create("routine")->AddComponent<CoroutineStarterZM>();
  starter->Run(std::move(routine));
  return starter;
}

void CoroutineStarterZM::Run(engine::Routine routine) { StartRoutine(IRunThenDestroy(std::move(routine))); }

engine::Routine CoroutineStarterZM::IRunThenDestroy(engine::Routine routine) {
  co_await std::move(routine);
  engine::Destroy(gameObject());
}

}  // namespace game
