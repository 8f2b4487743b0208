/*
 * Connects co_await to the scheduler: awaiting a wait files the routine there, and awaiting
 * another routine adopts it as a child and runs it at once.
 */
#include "engine/routine/routine.h"

#include <exception>

#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/routine/scheduler.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrows the active exception to reach its type. The handlers swallow it, so the coroutine
    // goes on to its final suspend and is finished as after a normal return.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine stopped by an exception: ") + e.what());
  } catch (...) {
    Log::Error("Routine stopped by an unknown exception");
  }
}

bool Routine::ChildAwaiter::await_suspend(Handle parentHandle) {
  RoutineState* parent = parentHandle.promise().state;
  Scheduler& sched = Runtime::Current()->scheduler();
  if (!parent->owner) {  // stopped before it could await
    child.destroy();
    return true;
  }
  auto c = sched.Adopt(parent->owner, child);
  child = {};
  c->parent = parent;
  parent->child = c;
  parent->wait = WaitKind::Child;
  sched.Resume(c);
  // A child that ended without suspending lets the parent go straight on. A parent that was
  // stopped meanwhile must stay suspended, so that Resume can destroy its frame.
  if (c->done && !parent->stopped) {
    parent->child.reset();
    parent->wait = WaitKind::None;
    return false;
  }
  return true;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  Runtime::Current()->scheduler().Wait(h.promise().state, kind, amount, std::move(predicate));
}

bool RoutineHandle::IsRunning() const {
  Runtime* rt = Runtime::Current();
  return rt && rt->scheduler().Find(id_) != nullptr;
}

}  // namespace engine
