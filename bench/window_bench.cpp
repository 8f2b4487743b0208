// Frames drawn in a real window (software GL under Xvfb is fine):
//   xvfb-run -a -s "-screen 0 800x1400x24" build/bench/bench/bench_window_bench
// BM_ShowcaseFrame: the drawing showcase. BM_HubWindowFrame: the hub at 720x1280, 600
// frames without the frame cap; cpu_ms_per_frame is user + system time of every thread
// of the process (getrusage), wall_ms_per_frame the time between frames.
// BM_HubWindowCapped: the same frames at the game's 60 fps cap; fps is what it holds.
// BM_HubWindowMoving: the uncapped frames with the baby turning a little every frame, so
// that its 3D picture is drawn anew each time (a still one is kept and copied back).
// BM_RunnerWindowFrame: the runner climbing, cpu_ms_per_frame as for the hub.
// Mesa's llvmpipe raster threads follow LP_NUM_THREADS.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/showcase.h"
#include "bench/cpu_time.h"
#include "bench/temp_data.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "game/shared/main_prefs.h"
#include "app/scene_table.h"
#include "game/shared/game_scenes.h"
#include "game/small_games/runner/ball_snake.h"
#include "game/small_games/runner/game_controller.h"

namespace {

using bench::TempData;

// A runtime drawing into a 720x1280 window, with its data in `data`; none (the benchmark
// skipped) without a display.
std::unique_ptr<engine::Runtime> WindowRuntime(benchmark::State& state, const TempData& data) {
  std::string error;
  auto backend = engine::SdlBackend::Create(720, 1280, error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  engine::RuntimeOptions options;
  options.backend = std::move(backend);
  options.dataDir = data.dir / "data";
  options.cacheDir = data.dir / "cache";
  return std::make_unique<engine::Runtime>(std::move(options));
}

void BM_ShowcaseFrame(benchmark::State& state) {
  TempData data;
  auto runtime = WindowRuntime(state, data);
  if (!runtime) return;
  app::RegisterShowcase();
  engine::SceneManager::LoadScene(app::SHOWCASE_SCENE);
  for (int i = 0; i < 10; ++i) runtime->Frame(1.0 / 60);
  for (auto _ : state) runtime->Frame(1.0 / 60);
}
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMillisecond);

void SceneInWindow(benchmark::State& state, int scene, bool capped, bool moving) {
  TempData data;
  auto runtime = WindowRuntime(state, data);
  if (!runtime) return;
  app::RegisterScenes();
  engine::SceneManager::LoadScene(scene);
  // Past the loading screen.
  for (int i = 0; i < 120; ++i) runtime->Frame(1.0 / 60);
  engine::GameObject* baby = engine::GameObject::Find(game::MainPrefs::BABY_FBX);
  if (moving && !baby) {
    state.SkipWithError("the hub has no baby");
    return;
  }
  const double cpu0 = bench::CpuSeconds(RUSAGE_SELF);
  const auto wall0 = std::chrono::steady_clock::now();
  long frames = 0;
  for (auto _ : state) {
    if (moving) baby->transform()->Rotate({0, 0.5f, 0});
    if (capped)
      runtime->Frame();
    else
      runtime->Frame(1.0 / 60);
    ++frames;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  const double cpu = bench::CpuSeconds(RUSAGE_SELF) - cpu0;
  state.counters["cpu_ms_per_frame"] = cpu * 1000 / static_cast<double>(frames);
  state.counters["wall_ms_per_frame"] = wall * 1000 / static_cast<double>(frames);
  state.counters["fps"] = static_cast<double>(frames) / wall;
}

void HubInWindow(benchmark::State& state, bool capped, bool moving) {
  SceneInWindow(state, game::GameScenes::SCENE_MAIN, capped, moving);
}

void BM_HubWindowFrame(benchmark::State& state) { HubInWindow(state, false, false); }
BENCHMARK(BM_HubWindowFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HubWindowCapped(benchmark::State& state) { HubInWindow(state, true, false); }
BENCHMARK(BM_HubWindowCapped)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HubWindowMoving(benchmark::State& state) { HubInWindow(state, false, true); }
BENCHMARK(BM_HubWindowMoving)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

// The runner mid-game: the view climbs every frame, so the field's meshes and numbers are
// drawn anew each time.
void BM_RunnerWindowFrame(benchmark::State& state) {
  TempData data;
  auto runtime = WindowRuntime(state, data);
  if (!runtime) return;
  app::RegisterScenes();
  engine::SceneManager::LoadScene(game::GameScenes::SCENE_SNAKE);
  for (int i = 0; i < 2; ++i) runtime->Frame(1.0 / 60);
  game::runner::BallSnake& snake = *game::runner::BallSnake::Instance.get();
  game::runner::GameController::Instance->StartGame();
  for (int i = 0; i < 120; ++i) runtime->Frame(1.0 / 60);
  const double cpu0 = bench::CpuSeconds(RUSAGE_SELF);
  long frames = 0;
  for (auto _ : state) {
    if (snake.BallCount() < 20) snake.CreateBalls(10);
    runtime->Frame(1.0 / 60);
    ++frames;
  }
  state.counters["cpu_ms_per_frame"] = (bench::CpuSeconds(RUSAGE_SELF) - cpu0) * 1000 / static_cast<double>(frames);
}
BENCHMARK(BM_RunnerWindowFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

// The kids room on its own, its baby resting among the toys.
void BM_KidsRoomWindowFrame(benchmark::State& state) {
  SceneInWindow(state, game::GameScenes::SCENE_KIDS_ROOM, false, false);
}
BENCHMARK(BM_KidsRoomWindowFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
