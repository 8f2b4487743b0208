#pragma once
// What a simulated SDK was asked to do, in order, with its arguments as text, so tests
// can check call order (a start chain, cancel before send) and arguments.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Call {
  std::string name;
  std::vector<std::string> args;

  // "Name(a, b)"
  std::string ToString() const;
  bool operator==(const Call&) const = default;
};

class CallLog {
 public:
  void Record(std::string name, std::vector<std::string> args = {});
  const std::vector<Call>& calls() const { return calls_; }
  // The call names in order.
  std::vector<std::string> Names() const;
  int Count(std::string_view name) const;
  // The last call of that name, or nullptr.
  const Call* Last(std::string_view name) const;
  void Clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
};

}  // namespace platform
