/*
 * Keeps calls in a vector in the order they were recorded, so counting and looking up by name are
 * plain scans over it.
 */
#include "platform/common/call_log.h"

#include <algorithm>

namespace platform {

std::string Call::ToString() const {
  std::string text = name + "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) text += ", ";
    text += args[i];
  }
  return text + ")";
}

void CallLog::Record(std::string name, std::vector<std::string> args) {
  calls_.push_back({std::move(name), std::move(args)});
}

std::vector<std::string> CallLog::Names() const {
  std::vector<std::string> names;
  names.reserve(calls_.size());
  for (const auto& c : calls_) names.push_back(c.name);
  return names;
}

int CallLog::Count(std::string_view name) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; }));
}

// Searches from the back so the newest match wins. The pointer leads into calls_, so use it before
// the next Record or Clear, which can invalidate it.
const Call* CallLog::Last(std::string_view name) const {
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

}  // namespace platform
