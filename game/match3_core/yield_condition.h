#pragma once
// A wait a turn routine yields: it resumes on the first frame KeepWaiting is false.
#include <functional>
#include <memory>

class YieldCondition {
 public:
  virtual ~YieldCondition() = default;
  virtual bool KeepWaiting() = 0;
};

// Makes a fresh condition, so every item of a group waits on its own.
using YieldFactory = std::function<std::unique_ptr<YieldCondition>()>;

// The predicate for engine::While. Name it before the co_await, since it owns the
// condition: `auto keep = KeepWaitingOn(c); co_await engine::While(keep);`.
inline auto KeepWaitingOn(std::shared_ptr<YieldCondition> condition) {
  return [condition] { return condition->KeepWaiting(); };
}
