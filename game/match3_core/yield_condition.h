#pragma once
// A wait a turn routine yields: it resumes on the first frame KeepWaiting is false.
#include <functional>
#include <memory>

#include "engine/routine/routine.h"

class YieldCondition {
 public:
  virtual ~YieldCondition() = default;
  virtual bool KeepWaiting() = 0;
};

// Makes a fresh condition, so every item of a group waits on its own.
using YieldFactory = std::function<std::unique_ptr<YieldCondition>()>;

// Awaitable form: `co_await WaitOn(condition)`. The condition is shared so that it lives
// as long as the routine waits on it.
inline engine::WaitAwaiter WaitOn(std::shared_ptr<YieldCondition> condition) {
  return engine::While([condition] { return condition->KeepWaiting(); });
}

// Like WaitOn, but gives up after `limit` seconds of game time; returns through `released`
// whether it gave up.
engine::WaitAwaiter WaitOnAtMost(std::shared_ptr<YieldCondition> condition, double limit,
                                 std::shared_ptr<bool> released);
