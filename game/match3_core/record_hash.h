#pragma once
// The identity number of a level record. Every record, and every copy of one, gets a
// number of its own; assigning a record keeps the target's number, since identity is
// not part of the value.
#include <atomic>

class RecordHash {
 public:
  RecordHash() : value_(Next()) {}
  RecordHash(const RecordHash&) : value_(Next()) {}
  RecordHash& operator=(const RecordHash&) { return *this; }

  int value() const { return value_; }
  operator int() const { return value_; }

 private:
  static int Next() {
    static std::atomic<int> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
  }
  int value_;
};
