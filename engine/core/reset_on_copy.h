#pragma once
// A member whose copy starts empty: a component's registrations (subscriptions, table
// slots, links to its own children) belong to the original, so the compiler-made copy
// that Instantiate uses must not share them. A flag, number or pointer reads and assigns
// as its value; an event member is the event itself (see event.h).
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
class ResetOnCopy {
 public:
  ResetOnCopy() = default;
  ResetOnCopy(T value) : value_(std::move(value)) {}
  ResetOnCopy(const ResetOnCopy&) : value_() {}
  ResetOnCopy(ResetOnCopy&&) noexcept = default;
  ResetOnCopy& operator=(const ResetOnCopy&) {
    value_ = T();
    return *this;
  }
  ResetOnCopy& operator=(ResetOnCopy&&) noexcept = default;
  ResetOnCopy& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }

  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_;
};

template <class T>
  requires std::is_scalar_v<T>
class ResetOnCopy<T> {
 public:
  ResetOnCopy() = default;
  ResetOnCopy(T value) : value_(value) {}
  ResetOnCopy(const ResetOnCopy&) {}
  ResetOnCopy(ResetOnCopy&&) noexcept = default;
  ResetOnCopy& operator=(const ResetOnCopy&) {
    value_ = T();
    return *this;
  }
  ResetOnCopy& operator=(ResetOnCopy&&) noexcept = default;
  ResetOnCopy& operator=(T value) {
    value_ = value;
    return *this;
  }

  operator T() const { return value_; }
  T operator->() const
    requires std::is_pointer_v<T>
  {
    return value_;
  }

 private:
  T value_ = T();
};

}  // namespace engine
