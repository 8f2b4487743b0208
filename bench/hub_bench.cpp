// One frame of the hub scene, headless: the baby's needs running under the full screen
// (counters, activity buttons and other controls, the hidden dialogs, toast and loading
// screen, the room and the baby of primitives).
#include <benchmark/benchmark.h>

#include "app/scene_table.h"
#include "engine/testing/test_runtime.h"
#include "game/shared/game_scenes.h"

namespace {

void BM_HubFrame(benchmark::State& state) {
  engine::TestRuntime rt;
  app::RegisterScenes();
  rt.LoadScene(game::GameScenes::SCENE_MAIN);
  rt.Step(10);
  for (auto _ : state) rt.Step();
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
