// Frame time of the showcase drawn in a real window (software GL under Xvfb is fine):
//   xvfb-run -a -s "-screen 0 800x1400x24" build/bench/bench/bench_window_bench
#include <benchmark/benchmark.h>

#include "app/showcase.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/core/runtime.h"

namespace {

void BM_ShowcaseFrame(benchmark::State& state) {
  std::string error;
  auto backend = engine::SdlBackend::Create(720, 1280, error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::RuntimeOptions options;
  options.backend = std::move(backend);
  engine::Runtime runtime(std::move(options));
  app::RegisterShowcase();
  engine::SceneManager::LoadScene(app::SHOWCASE_SCENE);
  for (int i = 0; i < 10; ++i) runtime.Frame(1.0 / 60);
  for (auto _ : state) runtime.Frame(1.0 / 60);
}
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMillisecond);

}  // namespace
