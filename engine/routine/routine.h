#pragma once
// Routines: C++20 coroutines owned by a Behaviour. A routine runs synchronously to its
// first wait when started, and stops for good when its owner's object is switched off
// or destroyed. Take parameters by value; never capture locals by reference.
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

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
// g++ 12 destroys a co_await expression's temporaries twice, which is harmless only for
// trivially destructible ones: a condition that captures more than pointers and plain
// values must be named before the co_await (auto ready = [...] {...}; co_await Until(ready);).
template <class F>
constexpr bool SAFE_IN_CO_AWAIT = std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<F>;

// Checked once per frame from the next frame on.
template <class F>
WaitAwaiter Until(F&& pred) {
  static_assert(SAFE_IN_CO_AWAIT<F>, "name this condition before co_await (see SAFE_IN_CO_AWAIT)");
  return {WaitKind::Until, 0, std::function<bool()>(std::forward<F>(pred))};
}
template <class F>
WaitAwaiter While(F&& pred) {
  static_assert(SAFE_IN_CO_AWAIT<F>, "name this condition before co_await (see SAFE_IN_CO_AWAIT)");
  return {WaitKind::While, 0, std::function<bool()>(std::forward<F>(pred))};
}

}  // namespace engine
