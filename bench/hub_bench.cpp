// One frame of the hub scene, headless, with the baby's needs running.
#include <benchmark/benchmark.h>

#include "engine/testing/test_runtime.h"
#include "game/shared/scene_table.h"

namespace {

void BM_HubFrame(benchmark::State& state) {
  engine::TestRuntime rt;
  game::RegisterScenes();
  rt.LoadScene(game::GameScenes::SCENE_MAIN);
  rt.Step(10);
  for (auto _ : state) rt.Step();
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
