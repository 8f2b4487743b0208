#pragma once
// What a level file loader gives back: the record, or the reason it was refused.
#include <optional>
#include <string>
#include <utility>

template <class T>
class LevelLoadResult {
 public:
  static LevelLoadResult Ok(T value) { return LevelLoadResult(std::move(value), {}); }
  static LevelLoadResult Refused(std::string error) { return LevelLoadResult(std::nullopt, std::move(error)); }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  T& value() { return *value_; }
  const T& value() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  // Empty when the load succeeded.
  const std::string& error() const { return error_; }

 private:
  LevelLoadResult(std::optional<T> value, std::string error) : value_(std::move(value)), error_(std::move(error)) {}

  std::optional<T> value_;
  std::string error_;
};
