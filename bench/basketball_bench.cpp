// One frame of basketball, headless: the time mode at its fastest launching, balls in
// flight against the ring, the backboard and the hoop, the floating texts and the clock.
#include <benchmark/benchmark.h>

#include "app/scene_table.h"
#include "engine/testing/test_runtime.h"
#include "game/shared/game_scenes.h"
#include "game/small_games/basketball/game_manager.h"

namespace {

void BM_BasketballFrame(benchmark::State& state) {
  engine::TestRuntime rt;
  app::RegisterScenes();
  rt.LoadScene(game::GameScenes::SCENE_BASKETBALL);
  rt.Step();
  game::basketball::GameManager& game = *game::basketball::GameManager::instance.get();
  game.startGame("Time");
  rt.Step(300);  // several balls in the air
  for (auto _ : state) {
    rt.Step();
    // A game that never ends: the clock is kept from running out.
    game.time = 30;
  }
}
BENCHMARK(BM_BasketballFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
