#include <benchmark/benchmark.h>
#include <string>

#include "bench/temp_data.h"
#include "engine/prefs/prefs_store.h"

namespace {

constexpr int KEYS = 200;

// A Save of a game-sized state: 200 keys of the three types, one of them changed each time.
void BM_PrefsSave200Keys(benchmark::State& state) {
  bench::TempData folder;
  engine::PrefsStore store(folder.dir / "prefs.sqlite");
  for (int i = 0; i < KEYS; ++i) {
    const std::string key = "Pref_Key_" + std::to_string(i);
    if (i % 3 == 0) store.SetInt(key, i);
    if (i % 3 == 1) store.SetFloat(key, i * 0.5f);
    if (i % 3 == 2) store.SetString(key, "2024-01-02 03:04:" + std::to_string(i % 60));
  }
  int round = 0;
  for (auto _ : state) {
    store.SetInt("Pref_Key_0", ++round);
    if (!store.Save()) {
      state.SkipWithError("Save failed");
      break;
    }
  }
}
BENCHMARK(BM_PrefsSave200Keys)->Unit(benchmark::kMillisecond);

}  // namespace
