// Start-up of the game headless.
// BM_ProcessStart: `bimbly --help`, what every start pays before the game's own work
// (loading and linking the libraries, their start-up code). BM_HeadlessOneFrame:
// `bimbly --headless --frames 1`, start to exit, in a data folder of a returning player.
// Both report cpu_ms, user + system time of the child. BM_FirstHubFrame: in this process,
// a runtime made, the hub loaded and its first frame run (the runtime's end is not timed).
// The start-up to the first frame is about BM_ProcessStart plus BM_FirstHubFrame.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "bench/cpu_time.h"
#include "bench/temp_data.h"
#include "engine/backends/headless/headless_backend.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

extern char** environ;

namespace {

// Runs the game with `args`, its output dropped; false when it could not run or failed.
bool RunGame(std::vector<std::string> args) {
  args.insert(args.begin(), BIMBLY_APP_PATH);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void TimeRuns(benchmark::State& state, const std::vector<std::string>& args) {
  const double cpu0 = bench::CpuSeconds(RUSAGE_CHILDREN);
  long runs = 0;
  for (auto _ : state) {
    if (!RunGame(args)) {
      state.SkipWithError("the game did not run to its end");
      return;
    }
    ++runs;
  }
  state.counters["cpu_ms"] = (bench::CpuSeconds(RUSAGE_CHILDREN) - cpu0) * 1000 / static_cast<double>(runs);
}

void BM_ProcessStart(benchmark::State& state) { TimeRuns(state, {"--help"}); }
BENCHMARK(BM_ProcessStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HeadlessOneFrame(benchmark::State& state) {
  bench::TempData data;
  const std::vector<std::string> args{"--headless", "--frames", "1", "--data-dir", data.dir.string()};
  if (!RunGame(args)) {
    state.SkipWithError("the game did not run to its end");
    return;
  }
  TimeRuns(state, args);
}
BENCHMARK(BM_HeadlessOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FirstHubFrame(benchmark::State& state) {
  bench::TempData data;
  app::RegisterScenes();
  for (auto _ : state) {
    engine::RuntimeOptions options;
    options.backend = std::make_unique<engine::HeadlessBackend>();
    options.glyphPixels = false;
    options.dataDir = data.dir / "data";
    options.cacheDir = data.dir / "cache";
    auto runtime = std::make_unique<engine::Runtime>(std::move(options));
    engine::SceneManager::LoadScene(0);
    runtime->Frame();
    state.PauseTiming();
    runtime.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstHubFrame)->Unit(benchmark::kMillisecond);

}  // namespace
