// One frame of the match-3 game, headless: its map with the lives clock and counters,
// and the map under the pre-level popup.
#include <benchmark/benchmark.h>

#include "app/scene_table.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/test_runtime.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/shared/game_scenes.h"

namespace {

void M3Frame(benchmark::State& state, bool popup) {
  engine::TestRuntime rt;
  app::RegisterScenes();
  engine::Prefs::SetInt("Lauched", 1);
  engine::Prefs::SetInt("Lifes", 3);  // the lives clock runs
  rt.LoadScene(game::GameScenes::SCENE_MATCH_3_CANDOREL);
  rt.Step(30);
  if (popup) InitScriptM3::OpenMenuPlay(1);
  rt.Step(60);
  for (auto _ : state) rt.Step();
}

void BM_M3MapFrame(benchmark::State& state) { M3Frame(state, false); }
void BM_M3PreLevelPopupFrame(benchmark::State& state) { M3Frame(state, true); }
BENCHMARK(BM_M3MapFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_M3PreLevelPopupFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
