#pragma once
// A member whose copy starts empty: a component's registrations (subscriptions, table
// slots, links to its own children) belong to the original, so the compiler-made copy
// that Instantiate uses must not share them. An event member is the event itself (see
// event.h).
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

  // A flag, number or pointer reads as its value (and a pointer's -> is the pointee's).
  operator T() const
    requires std::is_scalar_v<T>
  {
    return value_;
  }
  T operator->() const
    requires std::is_pointer_v<T>
  {
    return value_;
  }
  // Anything else is reached through * and ->.
  T& operator*()
    requires(!std::is_scalar_v<T>)
  {
    return value_;
  }
  const T& operator*() const
    requires(!std::is_scalar_v<T>)
  {
    return value_;
  }
  T* operator->()
    requires(!std::is_scalar_v<T>)
  {
    return &value_;
  }
  const T* operator->() const
    requires(!std::is_scalar_v<T>)
  {
    return &value_;
  }

 private:
  T value_ = T();
};

}  // namespace engine
