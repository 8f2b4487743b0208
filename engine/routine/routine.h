#pragma once
// Routines: C++20 coroutines owned by a Behaviour. A routine runs synchronously to its
// first wait when started, and stops for good when its owner's object is switched off
// or destroyed. Take parameters by value; never capture locals by reference.
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/core/component.h"

namespace engine {

struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    void await_suspend(Handle) noexcept {}
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  // Awaiting a routine starts it under the same owner and resumes when it ends.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() noexcept {}
  };

  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }
  // Hands the coroutine frame over to the scheduler.
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// What a suspended routine waits for; the scheduler checks it in its phase of the frame.
enum class WaitKind { None, NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds, Until, While, Child };

struct WaitAwaiter {
  WaitKind kind;
  double amount = 0;
  std::function<bool()> predicate;
  bool await_ready() noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() noexcept {}
};

// Resumes on the next frame, after Update.
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame}; }
// Resumes at the end of this frame, after rendering.
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame}; }
// Resumes after the next fixed step (none while the time scale is 0).
inline WaitAwaiter FixedStep() { return {WaitKind::FixedStep}; }
// Scaled seconds; 0 resumes on the next frame.
inline WaitAwaiter Seconds(double s) { return {WaitKind::Seconds, s}; }
// Unscaled seconds: runs on while the time scale is 0.
inline WaitAwaiter RealSeconds(double s) { return {WaitKind::RealSeconds, s}; }
// Checked once per frame from the next frame on.
inline WaitAwaiter Until(std::function<bool()> pred) { return {WaitKind::Until, 0, std::move(pred)}; }
inline WaitAwaiter While(std::function<bool()> pred) { return {WaitKind::While, 0, std::move(pred)}; }

}  // namespace engine
