#pragma once
// A member whose copy starts empty: a component's registrations (subscriptions, table
// slots, links to its own children) belong to the original, so the compiler-made copy
// that Instantiate uses must not share them.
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

}  // namespace engine
