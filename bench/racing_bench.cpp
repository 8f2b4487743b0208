// One frame of a race, headless: the full road of tiles with scenery, traffic driving and
// looking ahead by rays, gold spinning, the player's car under physics and the camera.
#include <benchmark/benchmark.h>

#include "engine/testing/test_runtime.h"
#include "app/scene_table.h"
#include "game/shared/game_scenes.h"
#include "game/small_games/racing/game_manager_racing.h"
#include "engine/physics/collider.h"
#include "game/small_games/racing/player_controller_racing.h"

namespace {

void BM_RacingFrame(benchmark::State& state) {
  engine::TestRuntime rt;
  app::RegisterScenes();
  rt.LoadScene(game::GameScenes::SCENE_RACING);
  rt.Step();
  game::GameManagerRacing& race = *game::GameManagerRacing::Instance.get();
  // A race that never ends: the player drives through the traffic.
  race.playerController->gameObject()->GetComponent<engine::Collider>()->SetEnabled(false);
  race.StartGame();
  rt.Step(240);  // the road has gone round and traffic is out
  for (auto _ : state) rt.Step();
  state.counters["active_cars"] = static_cast<double>(race.activeCarManager->childCount());
}
BENCHMARK(BM_RacingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
