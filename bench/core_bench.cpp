// A frame of 1,000 objects with one Update each, and of 1,000 routines resuming.
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/routine/routine.h"
#include "engine/testing/test_runtime.h"

namespace {

class Counter : public engine::Behaviour {
 public:
  int ticks = 0;
  // Does next to nothing, so the time measured is mostly the engine's cost of calling it.
  void Update() override { ++ticks; }
};

class Looper : public engine::Behaviour {
 public:
  int ticks = 0;
  // Never finishes: each pass suspends until the next frame, so one frame resumes each routine
  // once. Without the co_await the loop would never give control back.
  engine::Routine Loop() {
    for (;;) {
      co_await engine::NextFrame();
      ++ticks;
    }
  }
};

void BM_FrameOfUpdates(benchmark::State& state) {
  engine::TestRuntime rt;
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("C")->AddComponent<Counter>();
  // Runs one frame before timing starts, which keeps first-frame work out of the result.
  rt.Step();
  for (auto _ : state) rt.Step();
  // The inverted rate is seconds per update: a frame of 50 microseconds over 1000 objects gives
  // 5e-8, or 50 ns.
  state.counters["ns_per_update"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfUpdates);

void BM_FrameOfRoutines(benchmark::State& state) {
  engine::TestRuntime rt;
  for (int i = 0; i < 1000; ++i) {
    auto* l = engine::GameObject::Create("L")->AddComponent<Looper>();
    l->StartRoutine(l->Loop());
  }
  rt.Step();
  for (auto _ : state) rt.Step();
  state.counters["ns_per_resume"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfRoutines);

}  // namespace
