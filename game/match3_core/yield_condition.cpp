/*
 * Builds a wait that ends with its condition or at a time limit, and reports through a shared flag
 * which it was.
 */
#include "game/match3_core/yield_condition.h"

#include "engine/time/time.h"

engine::WaitAwaiter WaitOnAtMost(std::shared_ptr<YieldCondition> condition, double limit,
                                 std::shared_ptr<bool> released) {
  const double start = engine::Time::time();
  *released = false;
  return engine::While([condition, limit, released, start] {
    // Asked before the clock, so a condition that ends right at the limit leaves released false.
    if (!condition->KeepWaiting()) return false;
    if (engine::Time::time() - start < limit) return true;
    *released = true;
    return false;
  });
}
