#pragma once
// A value declared at class level (a static member or a function's static) that lives in
// the current runtime: each runtime, and so each test, starts from the initial value, and
// nothing of one game run survives into the next.
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/core/runtime.h"

namespace engine {

template <class T>
class RuntimeValue {
 public:
  RuntimeValue() : slot_(Runtime::NextValueSlot()) {}
  explicit RuntimeValue(T initial) : slot_(Runtime::NextValueSlot()), initial_(std::move(initial)) {}
  RuntimeValue(const RuntimeValue&) = delete;
  RuntimeValue& operator=(const RuntimeValue&) = delete;

  // The current runtime's value, made from the initial value on first use.
  T& value() const {
    Runtime* rt = Runtime::Current();
    if (!rt) std::abort();  // no game is running: a programming error, never a guess
    std::shared_ptr<void>& held = rt->ValueSlot(slot_);
    if (!held) held = std::make_shared<T>(initial_);
    return *static_cast<T*>(held.get());
  }
  operator T&() const { return value(); }
  template <class U>
  RuntimeValue& operator=(U&& v) {
    value() = std::forward<U>(v);
    return *this;
  }
  template <class U>
  RuntimeValue& operator+=(const U& v) {
    value() += v;
    return *this;
  }
  template <class U>
  RuntimeValue& operator-=(const U& v) {
    value() -= v;
    return *this;
  }
  T& operator++() { return ++value(); }
  T& operator--() { return --value(); }
  T* operator->() const { return &value(); }

 private:
  int slot_;
  T initial_{};
};

// A weak reference held per runtime: reads like the reference itself.
template <class T>
class RuntimeRef {
 public:
  RuntimeRef() = default;
  RuntimeRef(const RuntimeRef&) = delete;
  RuntimeRef& operator=(const RuntimeRef&) = delete;

  T* get() const { return ref_.value().get(); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* p) const { return get() == p; }
  RuntimeRef& operator=(T* p) {
    ref_.value() = WeakRef<T>(p);
    return *this;
  }
  RuntimeRef& operator=(std::nullptr_t) {
    ref_.value().reset();
    return *this;
  }
  void reset() { ref_.value().reset(); }

 private:
  RuntimeValue<WeakRef<T>> ref_;
};

}  // namespace engine
