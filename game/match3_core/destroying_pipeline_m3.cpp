#include "game/match3_core/destroying_pipeline_m3.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/runtime_value.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

namespace {

// The pipeline of the running runtime.
engine::RuntimeRef<DestroyingPipelineM3> runningPipeline;

std::vector<engine::Object*> Existing(const std::vector<engine::WeakRef<engine::Object>>& items) {
  std::vector<engine::Object*> existing;
  for (const auto& item : items)
    if (item) existing.push_back(item.get());
  return existing;
}

}  // namespace

DestroyingPipelineM3* DestroyingPipelineM3::THIS() { return runningPipeline.get(); }

void DestroyingPipelineM3::Awake() {
  if (THIS() && THIS() != this) {
    engine::Destroy(gameObject());
    return;
  }
  runningPipeline = this;
}

void DestroyingPipelineM3::Start() {
  if (THIS() == this) StartRoutine(Run());
}

void DestroyingPipelineM3::DestroyItems(const std::vector<engine::Object*>& items, Delays delays,
                                        std::function<void()> callback) {
  DestroyBunch bunch;
  for (engine::Object* item : items) bunch.items.emplace_back(item);
  bunch.callback = std::move(callback);
  bunch.delays = std::move(delays);
  pipeline.push_back(std::move(bunch));
}

engine::Routine DestroyingPipelineM3::Wait(std::shared_ptr<YieldCondition> condition) {
  if (!condition->KeepWaiting()) co_return;
  const double start = engine::Time::time();
  auto released = std::make_shared<bool>(false);
  auto keep = [condition, start, released] {
    if (!condition->KeepWaiting()) return false;
    if (engine::Time::time() - start < MAX_WAIT_SECONDS) return true;
    *released = true;
    return false;
  };
  co_await engine::While(keep);
  if (*released) engine::Log::Warning("Destroy queue: a wait did not end in time and was given up");
}

engine::Routine DestroyingPipelineM3::Run() {
  for (;;) {
    // Entries are handled front first and removed when done, so the front is always the
    // next in order of arrival, including entries added while this pass runs. A deque
    // keeps the front in place while others are appended.
    while (!pipeline.empty()) {
      DestroyBunch& bunch = pipeline.front();
      if (!bunch.items.empty() && checkSquares) {
        std::vector<engine::Object*> existing = Existing(bunch.items);
        if (!existing.empty()) checkSquares(existing);
      }
      // Each wait is named before its co_await: this compiler frees a temporary that owns
      // a value inside a co_await expression twice.
      if (bunch.delays.before) {
        engine::Routine wait = Wait(bunch.delays.before);
        co_await std::move(wait);
      }
      for (const auto& item : bunch.items) {
        if (bunch.delays.beforeevery) {
          engine::Routine wait = Wait(bunch.delays.beforeevery());
          co_await std::move(wait);
        }
        if (item && destroyItem) destroyItem(*item.get());
        if (bunch.delays.afterevery) {
          engine::Routine wait = Wait(bunch.delays.afterevery());
          co_await std::move(wait);
        }
      }
      if (bunch.delays.after) {
        engine::Routine wait = Wait(bunch.delays.after);
        co_await std::move(wait);
      }
      std::function<void()> callback = std::move(bunch.callback);
      pipeline.pop_front();
      if (callback) callback();
    }
    co_await engine::FixedStep();
  }
}
